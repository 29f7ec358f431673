#pragma once
// The dice button with its rolling animation, the well it stands in on 5 and 6 seats, and the hint arrow
// that points at the dice of a person whose turn it is.
#include <array>
#include <functional>

#include "engine/core/node.h"
#include "ludo/match/board_frame.h"
#include "match/dice_button.h"

namespace engine {
class Sprite;
class MenuItemSprite;
}  // namespace engine

namespace ludo {

/// The dice settles this long after a roll began, on this device and online alike.
inline constexpr float kRollSettle = 0.51f;

class DiceView {
  public:
    DiceView(engine::Node& layer, const BoardFrame& frame, std::function<void()> onTap);

    engine::MenuItemSprite& button() const { return dice_.button(); }
    void setEnabled(bool on);
    /// Shows a face, 1 to 6, on all three looks of the button.
    void showFace(int value);
    /// Eleven frames of 0.05 s ending on `value`, with the pop of the button and the roll's sound.
    void roll(int value);
    /// Places the dice and, for a person, the hint arrow at a seat; on 4 seats the dice moves to the seat's
    /// dice base (`diceBase`, its centre).
    void pointAt(int seat, bool person, engine::Vec2 diceBase);
    void hideHint();

  private:
    float restScale() const { return frame_.fourSeats() ? 1.0f : 0.85f; }

    BoardFrame frame_;
    match::DiceButton dice_;
    engine::Sprite* hint_ = nullptr;
};

}  // namespace ludo
