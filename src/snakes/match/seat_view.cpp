#include "snakes/match/seat_view.h"

#include <algorithm>
#include <string>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "match/label_fit.h"
#include "match/seat_avatar.h"
#include "services/game_utils.h"
#include "services/scene_id.h"

namespace snakes {
namespace {

// Per seat, clockwise from the lower left: the base's x, the stand's x and the height from the middle.
constexpr std::array<float, kSeats> kBaseX{75, 75, 693, 693};
constexpr std::array<float, kSeats> kStandX{210, 210, 558, 558};
constexpr std::array<float, kSeats> kRowY{-450, 445, 445, -450};
/// A name beside its base: its centre from the base's centre across, and from the base's lower edge up.
constexpr float kBesideX = 75;
constexpr float kBesideLower = -30;
constexpr float kBesideUpper = 150;
/// A name across the lower rim: its centre from the base's lower edge up.
constexpr float kInsideRim = 18;

/// Drawing order of the names: over the seat pictures, and across the rim over the turn ring (3) too.
constexpr int kNameZ = 2;
constexpr int kNameOverRingZ = 4;
/// How far a name's box keeps from the screen's edges.
constexpr float kNameMargin = 4;
/// On a screen too short for the names beside the bases, a name is written across the lower rim of its
/// own base at this scale, so that it fits the base's width, and the seat picture moves up to make room.
constexpr float kInsideScale = 0.75f;
constexpr float kInsideLift = 8;
/// The upper tokens' waiting place when the home button comes down between them.
constexpr float kWaitingApart = 60;
constexpr float kWaitingApartByHome = 78;
/// Half the size of a token picture.
constexpr float kTokenHalf = 35;

bool upper(int seat) {
    return seat == 1 || seat == 2;
}

}  // namespace

void SeatView::showPicture(int seat, const std::string& path, float width) {
    if (seat < 0 || seat >= kSeats) return;
    engine::Sprite& picture = *pictures_[static_cast<std::size_t>(seat)];
    picture.setPicture(path);
    if (const float w = picture.contentSize().width; w > 0) picture.setScale(width / w);
}

SeatView::SeatView(engine::Node& layer, const BoardPlace& place, const Seating& seating, float homeBottom)
    : layer_(layer), place_(place) {
    upperApart_ = homeBottom < baseAt(1).y + kTokenHalf ? kWaitingApartByHome : kWaitingApart;
    for (int seat = 0; seat < kSeats; ++seat) {
        const auto i = static_cast<std::size_t>(seat);
        const bool inPlay = rules::takesPart(seating.kinds[i]);
        auto base = engine::Sprite::create("profilePic_bg.png");
        base->setPosition(baseAt(seat));
        auto stand = engine::Sprite::create("dice_bg.png");
        stand->setPosition(diceStandAt(seat));
        // Online a seat shows its player's avatar, on this device the seat's token.
        const bool online = seating.gameMode == static_cast<int>(GameMode::Online);
        auto picture = online ? nullptr : engine::Sprite::create(tokenPicture(seating.colours[i]));
        engine::Sprite& shown = online ? match::addSeatAvatar(*base) : *picture;

        auto name = GameUtils::createNewLabel("", "ObelixProIt-cyr.ttf", 30, {}, engine::text::HAlign::Center,
                                              engine::text::VAlign::Center);
        name->enableOutline({0, 0, 0, 255}, 2);
        match::setLableString(name.get(), seating.names[i], 150);
        inside_ = !namesBeside(base->contentSize().height, name->contentSize().height);
        const engine::Vec2 at = nameAt(seat, base->contentSize(), name->contentSize(), inside_);
        name->setPosition(at);
        if (inside_) name->setScale(kInsideScale);
        const float lift = inside_ ? kInsideLift : 0.0f;
        if (picture) {
            picture->setPosition(baseAt(seat) + engine::Vec2{0, lift});
        } else {
            shown.parent()->setPositionY(shown.parent()->position().y + lift);
        }
        names_[i] = name.get();
        bases_[i] = base.get();
        stands_[i] = stand.get();
        pictures_[i] = &shown;
        if (!inPlay) {
            for (engine::Node* n :
                 {static_cast<engine::Node*>(base.get()), static_cast<engine::Node*>(stand.get()),
                  static_cast<engine::Node*>(&shown), static_cast<engine::Node*>(names_[i])}) {
                n->setOpacity(0);
            }
        }
        layer_.addChild(std::move(base), 0);
        layer_.addChild(std::move(stand), 0);
        if (picture) layer_.addChild(std::move(picture), 1);
        // In front of the bases, the stands and the seat pictures, which a name may reach over; across
        // the rim also in front of the turn ring that circles the base.
        layer_.addChild(std::move(name), inside_ ? kNameOverRingZ : kNameZ);
    }
}

void SeatView::showName(int seat, const std::string& name, float width) {
    if (seat < 0 || seat >= kSeats) return;
    engine::Label& label = *names_[static_cast<std::size_t>(seat)];
    match::setLableString(&label, name, width);
    // Across the rim a name is kept whole on the screen, which depends on its length.
    label.setPosition(
        nameAt(seat, bases_[static_cast<std::size_t>(seat)]->contentSize(), label.contentSize(), inside_));
}

bool SeatView::namesBeside(float baseHeight, float nameHeight) const {
    // The names beside the bases stand under the lower row and over the upper one: all four move inside
    // together, so that the seats keep one look.
    const float lowest = baseAt(0).y - baseHeight / 2 + kBesideLower - nameHeight / 2;
    const float highest = baseAt(1).y - baseHeight / 2 + kBesideUpper + nameHeight / 2;
    return lowest >= kNameMargin && highest <= place_.screen.height - kNameMargin;
}

engine::Vec2 SeatView::nameAt(int seat, engine::Size base, engine::Size name, bool inside) const {
    const engine::Vec2 centre = baseAt(seat);
    if (!inside) {
        // Beside the base, toward the middle, under the lower seats and over the upper ones.
        const float dx = seat < 2 ? kBesideX : -kBesideX;
        return {centre.x + dx, centre.y - base.height / 2 + (upper(seat) ? kBesideUpper : kBesideLower)};
    }
    // Across the lower rim of the base, kept whole on the screen however long the name.
    const float half = name.width * kInsideScale / 2;
    const float x = std::clamp(centre.x, kNameMargin + half, place_.screen.width - kNameMargin - half);
    return {x, centre.y - base.height / 2 + kInsideRim};
}

engine::Vec2 SeatView::baseAt(int seat) const {
    const auto i = static_cast<std::size_t>(seat);
    return {kBaseX[i], place_.screen.height / 2 + kRowY[i]};
}

engine::Vec2 SeatView::diceStandAt(int seat) const {
    const auto i = static_cast<std::size_t>(seat);
    return {kStandX[i], place_.screen.height / 2 + kRowY[i]};
}

engine::Vec2 SeatView::waitingAt(int seat) const {
    const auto i = static_cast<std::size_t>(seat);
    const float apart = upper(seat) ? upperApart_ : kWaitingApart;
    return {place_.screen.width / 2 + (seat < 2 ? -apart : apart), place_.screen.height / 2 + kRowY[i]};
}

void SeatView::showPlace(int seat, int place) {
    if (seat < 0 || seat >= kSeats) return;
    auto label = GameUtils::createNewLabel(std::to_string(place + 1), "ObelixProIt-cyr.ttf", 50, {},
                                           engine::text::HAlign::Center, engine::text::VAlign::Center);
    label->setTextColor({255, 255, 0, 255});
    label->enableOutline({0, 0, 0, 255}, 2);
    label->setPosition(baseAt(seat));
    places_[static_cast<std::size_t>(seat)] = label.get();
    layer_.addChild(std::move(label), 4);
}

}  // namespace snakes
