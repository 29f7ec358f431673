/*
 * Shows a player's stored profile when a seat's avatar is tapped. The constructor builds the card
 * once with placeholder values and hides it; a separate listener node on the match layer passes
 * finished touches to onTap, which checks the match's state, finds the seat under the point and
 * calls show. That reads the profile afresh, overwrites the card's values and makes the layer
 * visible. The tap catcher behind the panel closes it again.
 */
#include "match/player_card.h"

#include <fmt/format.h>

#include <array>

#include "engine/nodes/clipping_node.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "match/match_host.h"
#include "match/overlay_frame.h"
#include "services/game_utils.h"
#include "services/translate.h"
#include "ui/house_style.h"

namespace match {
namespace {

constexpr float kAvatarSize = 140;
/// The name and the level start right of the avatar and end inside the card.
constexpr float kTextLeft = 210;
constexpr engine::Size kTextBox{290, 40};
constexpr engine::Color4B kValueColour{169, 168, 168, 255};

// `at` is the middle of the text box, not the start of the text; the callers add half the box
// width to reach a left edge.
std::shared_ptr<engine::Label> cardText(engine::Node& parent, const std::string& text, float size,
                                        engine::Size box, engine::text::HAlign h, engine::Vec2 at) {
    auto label =
        GameUtils::createNewLabel(text, "ObelixProIt-cyr.ttf", size, box, h, engine::text::VAlign::Center);
    label->enableOutline({0, 0, 0, 255}, 1);
    label->setPosition(at);
    parent.addChild(label, 2);
    return label;
}

// The picture is set first because the scale is worked out from its new width: one 280 wide gets
// scale 0.5. The height follows the same scale. A width of 0 would divide by zero, so the scale is
// then left as it was.
void showAvatar(engine::Sprite& avatar, const std::string& picture) {
    avatar.setPicture(picture);
    const float w = avatar.contentSize().width;
    if (w > 0) avatar.setScale(kAvatarSize / w);
}

}  // namespace

PlayerCardOptions playerCardOptions(Game game) {
    // The three values follow the order of the struct's fields: four seats only, translated level,
    // wait for the first turn.
    return game == Game::Ludo ? PlayerCardOptions{true, true, true} : PlayerCardOptions{false, false, false};
}

PlayerCard::PlayerCard(MatchHost& host, PlayerCardOptions options, AvatarOf avatars)
    : host_(host), options_(options), avatars_(std::move(avatars)) {
    layer_ = addOverlayLayer(host.matchLayer(), 9);
    addTapCatcher(*layer_, "overlay.png", 255, [this] { close(); });
    build();
    hideOverlay(*layer_);

    // The listener is a child of the match layer and not of the card's layer, because it has to
    // hear taps while the card is hidden.
    listener_ = engine::Node::make<engine::Node>();
    engine::TouchHandler touches;
    touches.kind = engine::TouchHandler::Kind::Background;
    // Each touch is accepted here; whether it opens the card is decided in onTap when it ends.
    touches.began = [](const engine::Touch&) { return true; };
    touches.ended = [this](const engine::Touch& touch) { onTap(touch.location); };
    listener_->setTouchHandler(std::move(touches));
    host.matchLayer().addChild(listener_);
}

// The match layer holds both nodes too, and their callbacks use `this`, so they must leave the
// layer before the card is gone.
PlayerCard::~PlayerCard() {
    listener_->removeFromParent();
    layer_->removeFromParent();
}

// The plain pointers kept here are not owners. They stay valid because their nodes hang in the
// tree under `layer_`, so none of these nodes may be removed while the card lives.
void PlayerCard::build() {
    const engine::Size s = layer_->contentSize();
    auto panel = engine::Sprite::create("UserInfo.png");
    panel->setPosition(s.width / 2, s.height / 2);
    const engine::Size p = panel->contentSize();

    const std::array<const char*, 3> captions{"CURRENT GOLD", "GAMES WON", "WIN RATE"};
    const std::array<const char*, 3> placeholders{"0", "0", "0.0%"};
    std::array<engine::Label*, 3> values{};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        auto row = engine::Sprite::create("userInfoBG.png");
        // The rows sit 100 apart, at 40, -60 and -160 from the panel's middle.
        row->setPosition(p.width / 2, p.height / 2 + 40 - 100 * static_cast<float>(i));
        const engine::Vec2 c{row->contentSize().width / 2, row->contentSize().height / 2};
        // Both boxes are 500 wide. Moved by 50, the left-aligned caption starts 200 left of the
        // row's middle; moved by -50, the value ends 200 right of it.
        cardText(*row, translate(captions[i]), 26, {500, 150}, engine::text::HAlign::Left,
                 c + engine::Vec2{50, 0});
        auto value = cardText(*row, placeholders[i], 30, {500, 150}, engine::text::HAlign::Right,
                              c + engine::Vec2{-50, 0});
        value->setTextColor(kValueColour);
        values[i] = value.get();
        panel->addChild(std::move(row), 1);
    }
    // The indexes follow the order of `captions`; a reordered list needs the same change here.
    gold_ = values[0];
    wins_ = values[1];
    winRate_ = values[2];

    auto frame = engine::Sprite::create("userBg.png");
    frame->setPosition(100, p.height / 2 + 210);
    // A radius of half the side, 70 for 140, turns the rounded square into a circle.
    auto mask =
        GameUtils::get()->createRoundedRectMaskNode({kAvatarSize, kAvatarSize}, kAvatarSize / 2, 0, 1000);
    mask->setPosition(4.5f, 4.5f);
    auto avatar = engine::Sprite::create("S1_avtar_1.png");
    avatar->setPosition(kAvatarSize / 2, kAvatarSize / 2);
    avatar_ = avatar.get();
    showAvatar(*avatar_, "S1_avtar_1.png");
    mask->addChild(std::move(avatar));
    frame->addChild(std::move(mask));
    panel->addChild(std::move(frame), 1);

    auto flag = engine::Sprite::create("1.png");
    // Above the name, on the same left edge.
    flag->setPosition(kTextLeft + flag->contentSize().width / 2, p.height / 2 + 265);
    flag_ = flag.get();
    panel->addChild(std::move(flag), 2);

    // The middle of a box that starts at 210 and is 290 wide: 355.
    const float x = kTextLeft + kTextBox.width / 2;
    name_ = cardText(*panel, translate("PlayerName"), 25, kTextBox, engine::text::HAlign::Left,
                     {x, p.height / 2 + 205})
                .get();
    level_ = cardText(*panel, translate("LEVEL") + " 1", 25, kTextBox, engine::text::HAlign::Left,
                      {x, p.height / 2 + 160})
                 .get();
    level_->setTextColor({255, 255, 0, 255});
    layer_->addChild(std::move(panel), 1);
}

std::string PlayerCard::levelLine(int level) const {
    return fmt::format("{} {}", options_.translateLevel ? translate("LEVEL") : std::string("LEVEL"), level);
}

// Sets each value the card shows, so nothing of the player shown before remains. The avatar goes
// through showAvatar because a downloaded picture may have another size than the built-in ones.
void PlayerCard::fill(const PlayerProfile& profile) {
    showAvatar(*avatar_, profile.avatar);
    flag_->setPicture(profile.flag);
    name_->setString(profile.name);
    gold_->setString(std::to_string(profile.coins));
    level_->setString(levelLine(profile.level));
    wins_->setString(std::to_string(profile.wins));
    winRate_->setString(fmt::format("{} %", profile.winRate));
}

void PlayerCard::show(int seat) {
    fill(storedProfile(seat, host_.seatCount()));
    showOverlay(*layer_);
}

void PlayerCard::close() {
    hideOverlay(*layer_);
}

bool PlayerCard::isOpen() const {
    // The card counts as closed only when it is invisible and its scale is not 1, which
    // hideOverlay brings about together.
    return layer_->isVisible() || layer_->scale() == 1;
}

int PlayerCard::avatarSeatAt(engine::Vec2 world) const {
    if (!avatars_) return -1;
    for (int seat = 0; seat < host_.seatCount(); ++seat) {
        const engine::Node* avatar = avatars_(seat);
        // A seat without an avatar, or with one the player can't see, must not catch the tap, so
        // the search goes on with the next seat.
        if (!avatar || avatar->opacity() == 0 || !avatar->isShownInWorld()) continue;
        // In the avatar's own space the test is a plain box from 0 to its size, edges included,
        // wherever the avatar stands on the screen.
        const engine::Vec2 p = avatar->convertToNodeSpace(world);
        const engine::Size s = avatar->contentSize();
        if (p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height) return seat;
    }
    return -1;
}

void PlayerCard::onTap(engine::Vec2 world) {
    if (host_.playMode() != GameMode::Online || isOpen() || host_.isAutoPlay()) return;
    // With Ludo's options a tap on a board of two seats ends here.
    if (options_.fourSeatsOnly && host_.seatCount() != 4) return;
    if (options_.waitsForFirstTurn && !host_.turnBegun()) return;
    const int seat = avatarSeatAt(world);
    if (seat >= 0) show(seat);
}

}  // namespace match
