/*
 * Builds the trophy button and the popup once, then shows and hides the popup through the scale of
 * root_ alone: 1 is open, 0 is closed. A tap on the trophy sends the request and opens the popup
 * at once, without waiting for the answer. showRows() fills the list on its own, whether the popup
 * is open or not, so the rows outlast a close and are still there at the next opening.
 */
#include "lobby/leaderboard_panel.h"

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/menu.h"
#include "online/socket_utils.h"
#include "services/game_utils.h"
#include "services/translate.h"
#include "services/user_data.h"
#include "ui/house_style.h"

namespace lobby {
namespace {

constexpr engine::Size kRow{484, 68};
// Seven rows of 68 with six gaps of 10 take 536 of the 551; a longer list scrolls.
constexpr engine::Size kList{505, 551};

constexpr engine::Color4B kWhite{255, 255, 255, 255};
constexpr engine::Color4B kGold{254, 215, 58, 255};

// Writes one cell with its left edge at `x`. A `width` of 0 leaves the text unbounded, as for the
// rank and the wins; a positive one shrinks it to fit. The name starts at 120 and may take 265, so
// it ends at 385, ten short of the wins at 395.
void addRowText(engine::Node& row, const std::string& text, float x, float width, engine::Color4B colour) {
    auto label = GameUtils::createNewLabel(text, "ObelixProIt-cyr.ttf", 20, {width, 0},
                                           engine::text::HAlign::Left, engine::text::VAlign::Center);
    if (width > 0) label->setOverflow(engine::text::Overflow::Shrink);
    label->setTextColor(colour);
    label->enableOutline({0, 0, 0, 255}, 1);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(x, kRow.height / 2 + 2);
    row.addChild(label, 1);
}

// Takes the untranslated word; the fixed box shrinks a translation that runs longer.
void addHeader(engine::Node& bg, const std::string& text, engine::Vec2 at) {
    auto label = GameUtils::createNewLabel(translate(text), "CarterOne.ttf", 50, {110, 50},
                                           engine::text::HAlign::Center, engine::text::VAlign::Center);
    label->setOverflow(engine::text::Overflow::Shrink);
    label->setPosition(at);
    bg.addChild(label, 1);
}

}  // namespace

LeaderboardPanel::LeaderboardPanel(engine::Node& lobby, engine::Vec2 centre) {
    button_ = ui::addInMenu(lobby, ui::pictureButton("leaderboard_btn.png", [this] { openTapped(); }), 1);
    button_->setPosition(70, 70);

    // A clear backdrop that takes the taps around the popup and does nothing with them.
    root_ = ui::pictureButton(
        "overlay.png", [] {}, 0);
    // Only the backdrop's own picture is clear; the popup on it is not.
    root_->normalLook()->setOpacity(0);
    root_->setPosition(centre);
    root_->setScale(0);
    const engine::Size r = root_->contentSize();
    auto bg = engine::Sprite::create("leaderboard_bg.png");
    bg->setPosition(r.width / 2, r.height / 2);
    root_->addChild(bg, 0);
    const engine::Size b = bg->contentSize();

    auto title =
        GameUtils::createNewLabel(translate("LEADERBOARD"), "ObelixPro-cyr.ttf", 60, {b.width * 0.95f, 80},
                                  engine::text::HAlign::Center, engine::text::VAlign::Center);
    title->setOverflow(engine::text::Overflow::Shrink);
    title->setTextColor({16, 34, 80, 255});
    title->enableShadow({255, 255, 255, 255}, {1, -3}, 0);
    title->setPosition(b.width / 2, 95);
    bg->addChild(title, 1);
    addHeader(*bg, "Rank", {118, 775});
    addHeader(*bg, "Name", {339, 775});

    close_ = ui::addInMenu(*bg, ui::pictureButton("lb_close.png", [this] { close(); }), 1);
    close_->setPosition(b.width - 40, b.height - 40);
    close_->setTag(1);

    auto list = engine::ListView::create(kList);
    list->setBounceEnabled(true);
    list->setScrollBarEnabled(false);
    list->setMargins({10, 10, 0, 10});
    list->setItemsMargin(10);
    list->setPosition(50, 195);
    // The list lives in the node tree under root_, so this plain pointer holds until the list is
    // taken off its parent.
    list_ = list.get();
    bg->addChild(list, 2);

    // The menu stands at the lobby's origin, so root_'s position counts in lobby coordinates; z 20
    // lifts the popup over the trophy's 1.
    auto menu = engine::Menu::create({root_});
    menu->setPosition(0, 0);
    lobby.addChild(menu, 20);
}

LeaderboardPanel::~LeaderboardPanel() = default;

void LeaderboardPanel::openTapped() {
    // A tap while an action still runs on the trophy is dropped before any request goes out.
    if (button_->numberOfRunningActions() > 0) return;
    if (!UserData::get()->getBoolForKey("isOnline", false)) return;
    SocketUtils::get()->getLeaderBoardDetails();
    root_->setScale(1);
}

void LeaderboardPanel::close() {
    root_->setScale(0);
}

bool LeaderboardPanel::isOpen() const {
    // The exact comparison holds because the panel writes just 0 and 1; an animated opening would
    // read as closed until it ended.
    return root_->scale() == 1.0f;
}

void LeaderboardPanel::showRows(const std::vector<LeaderboardRow>& rows) {
    list_->removeAllItems();
    const std::string own = UserData::get()->getStringForKey("PlayerName", "");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto row = engine::Button::create("lb_nameBg.png", "lb_nameBg.png", "lb_nameBg.png");
        row->setContentSize(kRow);
        row->setPressedZoom(1);
        row->setTag(static_cast<int>(i));
        // Without the check for an empty name, a player with no stored name would match rows that
        // have none. The match is by name, so two rows with the same name both turn gold.
        const engine::Color4B colour = !own.empty() && rows[i].name == own ? kGold : kWhite;
        addRowText(*row, std::to_string(i + 1), 35, 0, colour);
        // A long name shrinks before it reaches the wins.
        addRowText(*row, rows[i].name, 120, 265, colour);
        addRowText(*row, std::to_string(rows[i].wins), 395, 0, colour);
        list_->pushBackItem(row);
    }
    list_->refreshLayout();
    list_->jumpToTop();
}

}  // namespace lobby
