#include "snakes/match/seat_view.h"

#include <algorithm>
#include <string>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "match/label_fit.h"
#include "services/game_utils.h"

namespace snakes {
namespace {

// Per seat, clockwise from the lower left: the base's x, the stand's x and the height from the middle.
constexpr std::array<float, kSeats> kBaseX{75, 75, 693, 693};
constexpr std::array<float, kSeats> kStandX{210, 210, 558, 558};
constexpr std::array<float, kSeats> kRowY{-450, 445, 445, -450};

/// How far a name's centre keeps from the screen's edge.
constexpr float kNameMargin = 22;

bool upper(int seat) {
    return seat == 1 || seat == 2;
}

}  // namespace

SeatView::SeatView(engine::Node& layer, const BoardPlace& place, const Seating& seating)
    : layer_(layer), place_(place) {
    for (int seat = 0; seat < kSeats; ++seat) {
        const auto i = static_cast<std::size_t>(seat);
        const bool inPlay = rules::takesPart(seating.kinds[i]);
        auto base = engine::Sprite::create("profilePic_bg.png");
        base->setPosition(baseAt(seat));
        auto stand = engine::Sprite::create("dice_bg.png");
        stand->setPosition(diceStandAt(seat));
        auto picture = engine::Sprite::create(tokenPicture(seating.colours[i]));
        picture->setPosition(baseAt(seat));

        const float w = base->contentSize().width;
        auto name = GameUtils::createNewLabel("", "ObelixProIt-cyr.ttf", 30, {}, engine::text::HAlign::Center,
                                              engine::text::VAlign::Center);
        name->enableOutline({0, 0, 0, 255}, 2);
        match::setLableString(name.get(), seating.names[i], 150);
        // The names stand beside the bases, toward the middle, under the lower seats and over the upper.
        // On short screens they are pulled in over the base's edge so that they stay on screen.
        const float bottom = baseAt(seat).y - base->contentSize().height / 2;
        const float y = upper(seat) ? std::min(150.0f, place_.screen.height - kNameMargin - bottom)
                                    : std::max(-30.0f, kNameMargin - bottom);
        // Drawn in front of the bases, the stands and the seat pictures, which a name may reach over.
        const engine::Vec2 corner{baseAt(seat).x - w / 2, bottom};
        // Pulled in, it keeps to its own base, clear of the dice on the stand beside it.
        const bool pulled = y != (upper(seat) ? 150.0f : -30.0f);
        const float x = w / 2 + (pulled ? 0.0f : (seat < 2 ? 75.0f : -75.0f));
        name->setPosition(corner + engine::Vec2{x, y});
        names_[i] = name.get();
        bases_[i] = base.get();
        if (!inPlay) {
            for (engine::Node* n :
                 {static_cast<engine::Node*>(base.get()), static_cast<engine::Node*>(stand.get()),
                  static_cast<engine::Node*>(picture.get()), static_cast<engine::Node*>(names_[i])})
                n->setOpacity(0);
        }
        layer_.addChild(std::move(base), 0);
        layer_.addChild(std::move(stand), 0);
        layer_.addChild(std::move(picture), 1);
        layer_.addChild(std::move(name), 2);
    }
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
    return {place_.screen.width / 2 + (seat < 2 ? -60.0f : 60.0f), place_.screen.height / 2 + kRowY[i]};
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
