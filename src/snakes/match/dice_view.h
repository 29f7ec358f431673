#pragma once
// The dice button that moves to the dice stand of the seat on turn, with its rolling animation, and the
// arrow that points at a person whose turn it is.
#include <array>
#include <functional>
#include <span>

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
    DiceView(engine::Node& layer, const BoardPlace& place, engine::Vec2 firstStand,
             std::function<void()> onTap);

    engine::MenuItemSprite& button() const { return dice_.button(); }
    const engine::Sprite& arrow() const { return *arrow_; }
    void setEnabled(bool on);
    /// Eleven frames of 0.05 s ending on face `value` (1 to 6), with the pop and the sound of the roll;
    /// the arrow goes.
    void roll(int value);
    /// Shows `face` and moves to a seat's stand; for a person the arrow points at the seat's row, clear of
    /// the boxes of `keepClear` (in the layer's space).
    void pointAt(int seat, int face, bool person, engine::Vec2 stand, float rowY,
                 std::span<const engine::Rect> keepClear);
    /// The arrow stops and hides.
    void hideArrow();

  private:
    BoardPlace place_;
    match::DiceButton dice_;
    engine::Sprite* arrow_ = nullptr;
};

}  // namespace snakes
