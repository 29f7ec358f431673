/*
 * Places the dice button and moves a swinging hint arrow beside it, with the rolling itself left
 * to the wrapped button. On 4 seats the dice travels to the seat on turn and the arrow's points
 * are worked out from that spot; on 5 and 6 seats the dice stays in its well and the points come
 * from tables. pointAt() sets up the arrow anew on each call, which undoes an earlier hideHint().
 */
#include "ludo/match/dice_view.h"

#include "engine/actions/act.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu_item.h"

namespace ludo {
namespace {

namespace act = engine::act;

// Hint arrows of the 5- and 6-seat boards: the rest point and the near point per seat.
struct HintPlaces {
    // Indexed by seat and measured from the board's lower edge. Despite its name, `near` lies
    // about 20 units further from the dice than `rest`.
    std::array<rules::Point, 6> rest, near;
};
constexpr HintPlaces kHints5{{{{382, 319}, {198, 454}, {271, 670}, {501, 669}, {569, 448}}},
                             {{{382, 299}, {178, 446}, {263, 690}, {509, 689}, {589, 440}}}};
constexpr HintPlaces kHints6{{{{382, 305}, {205, 411}, {210, 615}, {385, 717}, {564, 614}, {566, 405}}},
                             {{{382, 285}, {185, 401}, {190, 625}, {385, 737}, {584, 624}, {586, 395}}}};

}  // namespace

DiceView::DiceView(engine::Node& layer, const BoardFrame& frame, std::function<void()> onTap)
    : frame_(frame), dice_(layer, std::move(onTap)) {
    auto well = engine::Sprite::create("play_circle_small.png");
    engine::MenuItemSprite& item = dice_.button();
    const float w = frame_.screen.width;
    const float h = frame_.screen.height;
    if (frame_.fourSeats()) {
        // Only a starting place: pointAt() moves the dice to a seat. The well is not needed here
        // and stays transparent.
        item.setPosition(w / 2, h / 2);
        well->setOpacity(0);
    } else {
        // Must equal restScale() for these boards, which roll() passes on as the resting size.
        item.setScale(0.85f);
        item.setPosition(frame_.at(385, frame_.seats() == 5 ? 510.0f : 511.0f));
        well->setPosition(frame_.at(385, frame_.seats() == 5 ? 507.0f : 508.0f));
    }
    layer.addChild(std::move(well), 1);

    auto hint = engine::Sprite::create("newarrow.png");
    hint->setPosition(-100, -100);
    hint_ = hint.get();
    layer.addChild(std::move(hint), 300);
}

void DiceView::setEnabled(bool on) {
    dice_.setEnabled(on);
}

void DiceView::showFace(int value) {
    dice_.showFace(value);
}

void DiceView::roll(int value) {
    // Both boards keep the same ratio to the resting size: 0.85 * 1.5 = 1.275.
    dice_.roll(value, frame_.fourSeats() ? 1.5f : 1.275f, restScale());
}

void DiceView::pointAt(int seat, bool person, engine::Vec2 diceBase) {
    // Done before the check for a person, so the dice also moves to a computer's seat.
    if (frame_.fourSeats()) dice_.button().setPosition(diceBase.x, diceBase.y + 2);
    // Ends the endless swing of the previous turn, which would otherwise keep pulling the arrow
    // back to the old seat.
    hint_->stopAllActions();
    if (!person) {
        hideHint();
        return;
    }
    engine::Vec2 rest;
    engine::Vec2 near;
    hint_->setFlippedX(false);
    if (frame_.fourSeats()) {
        const bool lower = seat == 0 || seat == 3;
        hint_->setScale(0.7f);
        hint_->setFlippedX(!lower);
        // Both values are the same angle; the flip above is what tells the two cases apart.
        hint_->setRotation(lower ? 270.0f : -90.0f);
        // The arrow swings above the dice for seats 0 and 3 and below it for the others: with a
        // base at y 200, between 310 and 340, or between 90 and 60.
        const float sign = lower ? 1.0f : -1.0f;
        rest = {diceBase.x, diceBase.y + sign * 110};
        near = {diceBase.x, diceBase.y + sign * 140};
    } else {
        const HintPlaces& places = frame_.seats() == 5 ? kHints5 : kHints6;
        // Used unchecked, so for a person `seat` must be a seat of this board.
        const auto i = static_cast<std::size_t>(seat);
        hint_->setScale(0.5f);
        hint_->setRotation(static_cast<float>(90 + (frame_.seats() == 5 ? 72 : 60) * seat));
        rest = frame_.at(places.rest[i]);
        near = frame_.at(places.near[i]);
    }
    hint_->setPosition(rest);
    hint_->runAction(act::repeatForever(act::sequence(act::moveTo(0.3, near), act::moveTo(0.3, rest))));
}

void DiceView::hideHint() {
    hint_->stopAllActions();
    // Hidden by size, so pointAt() has to set the scale again in both of its branches.
    hint_->setScale(0);
}

}  // namespace ludo
