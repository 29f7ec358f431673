/*
 * Builds the strip along the top of a lobby from stored user data, then repaints it through the
 * show methods. The constructor works out the level before anything is built, because the plate
 * under the avatar prints its number and the bar takes its width from its progress. The lobby's
 * node tree shares ownership of the nodes while the panel keeps plain pointers to them, so the
 * show methods and accessors are valid only while those nodes live. The button callbacks capture
 * the panel's address, so it must neither move nor be destroyed while its buttons can be tapped.
 */
#include "lobby/top_panel.h"

#include <fmt/format.h>

#include "engine/nodes/clipping_node.h"
#include "engine/nodes/label.h"
#include "engine/nodes/scale9_sprite.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu.h"
#include "lobby/country_names.h"
#include "lobby/stored_options.h"
#include "services/fb_utils.h"
#include "services/game_utils.h"
#include "services/stored_values.h"
#include "services/translate.h"
#include "services/user_data.h"
#include "ui/house_style.h"

namespace lobby {
namespace {

constexpr const char* kFont = "ObelixProIt-cyr.ttf";
constexpr int kAvatars = 20;

std::shared_ptr<engine::Label> label(const std::string& text, float size) {
    return GameUtils::createNewLabel(text, kFont, size, {}, engine::text::HAlign::Center,
                                     engine::text::VAlign::Center);
}

void addMenu(engine::Node& parent, std::shared_ptr<engine::MenuItemSprite> item, int z) {
    // Each button gets a menu of its own at the parent's origin, so the position set on the item
    // reads directly in the lobby's coordinates.
    auto menu = engine::Menu::create({std::move(item)});
    menu->setPosition(0, 0);
    parent.addChild(menu, z);
}

}  // namespace

std::string avatarPicture(int number) {
    // Both ends count as valid: 20 gives S1_avtar_20.png, while 0 or 21 gives S1_avtar_1.png.
    return fmt::format("S1_avtar_{}.png", number >= 1 && number <= kAvatars ? number : 1);
}

std::string ownAvatarPicture(int number) {
    if (number == 1) {
        // An empty path falls through to the numbered picture, so number 1 has something to show
        // without a Facebook picture.
        if (std::string own = ownFacebookPicture(); !own.empty()) return own;
    }
    return avatarPicture(number);
}

long long storedWins() {
    const UserData& data = *UserData::get();
    long long wins = 0;
    for (const char* key : {"vsCompWin", "vsOMPWin", "vsOVsFWin", "SvsCompWin", "SvsOMPWin", "SvsOVsFWin"}) {
        // A negative counter counts as 0 and cannot eat into the others: 5 and -3 add up to 5. The
        // long long total has room for six int counters.
        wins += std::max(0, data.getIntegerForKey(key, 0));
    }
    return wins;
}

TopPanel::TopPanel(engine::Node& lobby, float h, TopPanelLook look)
    : look_(look), levelValue_(rules::levelForWins(storedWins())) {
    // The stored level is overwritten from the win counters on each build, so those counters
    // decide it and a value written elsewhere does not last.
    UserData::get()->setIntegerForKey("MyLvl", levelValue_.number);
    buildAvatar(lobby, h);

    auto flag = ui::pictureButton(
        fmt::format("{}.png", storedChoice("Country", 0, kCountries - 1, 0)),
        [this] {
            // The handler is looked up at the tap, so it may be set or replaced after the build.
            // Calling an empty std::function would throw, hence the test.
            if (flagTap_) flagTap_();
        },
        255);
    flag->setPosition(139, h - 52);
    flag_ = flag.get();
    addMenu(lobby, flag, 1);

    auto name = label({}, 25);
    name->setAnchorPoint({0, 0});
    name->setPosition(195, h - 57);
    name_ = name.get();
    // name_ has to be set by now, as showName() writes through it. Going through that method
    // shrinks a long stored name as well.
    showName(UserData::get()->getStringForKey("PlayerName", ""));
    lobby.addChild(name, 1);

    buildBar(lobby, h);
    buildCoins(lobby, h);
}

void TopPanel::buildAvatar(engine::Node& lobby, float h) {
    auto frame = ui::pictureButton(
        "S1_avatar_bg.png",
        [this] {
            if (avatarTap_) avatarTap_();
        },
        255);
    frame->setPosition(50, h - 48);
    frame->setScale(1.4f);
    avatarBtn_ = frame.get();
    addMenu(lobby, frame, 1);

    const float size = look_.avatarSize;
    // A corner radius of half the side turns the square into a circle: 77 wide gives a radius of
    // 38.5. The avatar is a child of the mask, so its centre is given in the mask's own space.
    auto mask = GameUtils::get()->createRoundedRectMaskNode({size, size}, size / 2, 0, 1000);
    mask->setPosition(11.3f, h - 86);
    auto avatar =
        engine::Sprite::create(ownAvatarPicture(UserData::get()->getIntegerForKey("ProfileImgNo", 1)));
    avatar->setPosition(size / 2, size / 2);
    avatar_ = avatar.get();
    mask->addChild(avatar);
    lobby.addChild(mask, 1);
    // The empty name keeps the picture just created and runs only the scaling to the avatar's
    // size.
    showPicture({});

    auto plate = engine::Sprite::create("p_lvl_bg.png");
    plate->setPosition(50, h - 100);
    auto text = label(translate("Lv.") + fmt::format(" {}", levelValue_.number), 15);
    text->setAnchorPoint({0, 0});
    text->setPosition(plate->contentSize().width / 2 - 25, plate->contentSize().height / 2 - 6);
    level_ = text.get();
    plate->addChild(text, 1);
    lobby.addChild(plate, 1);
}

void TopPanel::buildBar(engine::Node& lobby, float h) {
    auto back = engine::Sprite::create("Pempty.png");
    back->setPosition(293, h - 83);
    auto fill = engine::Scale9Sprite::create("S1_progressbar_fill_copy.png");
    const engine::Size fs = fill->contentSize();
    // The stretching middle starts 10 in from the sides and 5 from the top and bottom, which keeps
    // the ends in shape. It stays at least 1 in size: a picture 15 wide gives 1, not -5.
    fill->setCapInsets({10, 5, std::max(1.0f, fs.width - 20), std::max(1.0f, fs.height - 10)});
    // Anchored at its left edge, the fill grows to the right: with the default width of 170, a
    // progress of 0.5 makes it 85 wide.
    fill->setAnchorPoint({0, 0.5f});
    fill->setPosition(1, back->contentSize().height / 2);
    fill->setContentSize({static_cast<float>(look_.barWidth * levelValue_.progress), fs.height});
    fill->setVisible(levelValue_.progress > 0);
    fill_ = fill.get();
    back->addChild(fill, 2);
    lobby.addChild(back, 1);
}

void TopPanel::buildCoins(engine::Node& lobby, float h) {
    auto plate = engine::Sprite::create("coin_bg.png");
    plate->setPosition(605, h - 55);
    const engine::Size ps = plate->contentSize();
    auto icon = engine::Sprite::create("coinsmall.png");
    icon->setPosition(10, ps.height / 2);
    plate->addChild(icon, 1);
    auto coins = label(fmt::format("{}", stored::balance("Coin")), 17);
    coins->setAnchorPoint({0, 0});
    coins->setPosition(ps.width / 2 - 55, ps.height / 2 - 9);
    coins_ = coins.get();
    plate->addChild(coins, 1);
    lobby.addChild(plate, 1);

    auto plus = ui::pictureButton(
        "btn_max.png",
        [this] {
            if (plusTap_) plusTap_();
        },
        255);
    plus_ = plus.get();
    plus->setPosition(718, h - 55);
    plus->setScale(0.9f);
    addMenu(lobby, plus, 1);

    // A lobby without the lucky wheel shows its button disabled here.
    wheelAt_ = {83, h - 220};
    // The wheel's place is set before this test, so wheelPlace() also answers in a lobby that has
    // no placeholder.
    if (look_.wheelPlaceholder) {
        auto spinDisabled = engine::Sprite::create("spinBtn.png");
        spinDisabled->setOpacity(200);
        // Each look needs a sprite of its own, and only the disabled one is made paler.
        auto spin = engine::MenuItemSprite::create(engine::Sprite::create("spinBtn.png"),
                                                   engine::Sprite::create("spinBtn.png"), spinDisabled);
        spin->setPosition(wheelAt_);
        spin->setEnabled(false);
        addMenu(lobby, spin, 1);
    }
}

void TopPanel::showAvatar(int number) {
    showPicture(ownAvatarPicture(number));
}

void TopPanel::showName(const std::string& name) {
    // The box, overflow and size of an earlier name are cleared first, so that the new text is
    // measured at its natural width at size 25. A leftover box would limit that width and hide
    // that the name is too long.
    name_->setDimensions(0, 0);
    name_->setOverflow(engine::text::Overflow::None);
    name_->setFontSize(25);
    name_->setString(name);
    if (name_->contentSize().width > look_.nameWidth) {
        name_->setDimensions(look_.nameWidth, 29);
        name_->setFontSize(29);
        name_->setOverflow(engine::text::Overflow::Shrink);
    }
}

void TopPanel::showFlag(int country) {
    const std::string picture = fmt::format("{}.png", country >= 0 && country < kCountries ? country : 0);
    // The normal and the pressed look are separate nodes, and changing only one would bring the
    // old flag back during a tap. The cast passes over a look that is null or not a sprite.
    for (engine::Node* look : {flag_->normalLook(), flag_->selectedLook()}) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(look)) sprite->setPicture(picture);
    }
}

void TopPanel::showCoins(const std::string& text) {
    coins_->setString(text);
}

void TopPanel::showPicture(const std::string& file) {
    if (!file.empty()) avatar_->setPicture(file);
    const float w = avatar_->contentSize().width;
    // The scale follows the width of the current picture, so it is worked out again after each
    // change: a picture 154 wide gets 0.5 for an avatar of 77. A width of 0 leaves the scale alone
    // instead of dividing by it.
    if (w > 0) avatar_->setScale(look_.avatarSize / w);
}

}  // namespace lobby
