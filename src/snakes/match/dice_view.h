#pragma once
// The dice button that moves to the dice stand of the seat on turn, with its rolling animation, and the
// arrow that points at a person whose turn it is.
#include <array>
#include <functional>

#include "engine/core/node.h"
#include "match/dice_button.h"
#include "snakes/match/board_view.h"

namespace engine {
class Sprite;
class MenuItemSprite;
}  // namespace engine

namespace snakes {

class DiceView {
  public:
    /// `arrowCeiling` is the highest the top of the arrow may reach (the home button's lower edge).
    DiceView(engine::Node& layer, const BoardPlace& place, engine::Vec2 firstStand, float arrowCeiling,
             std::function<void()> onTap);

    engine::MenuItemSprite& button() const { return dice_.button(); }
    const engine::Sprite& arrow() const { return *arrow_; }
    void setEnabled(bool on);
    /// Eleven frames of 0.05 s ending on face `value` (1 to 6), with the pop and the sound of the roll;
    /// the arrow goes.
    void roll(int value);
    /// Shows `face` and moves to a seat's stand; for a person the arrow points at the seat's row.
    void pointAt(int seat, int face, bool person, engine::Vec2 stand, float rowY);
    /// The arrow stops and hides.
    void hideArrow();

  private:
    BoardPlace place_;
    float arrowCeiling_ = 0;
    match::DiceButton dice_;
    engine::Sprite* arrow_ = nullptr;
};

}  // namespace snakes
