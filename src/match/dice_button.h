#pragma once
// The dice button of a match: three looks (normal, pressed, disabled) that show one face, and the roll,
// eleven frames of 0.05 s ending on the rolled face while the button pops and its sound plays. Where the
// button stands, and the arrow that points at it, are the game's.
#include <array>
#include <functional>

namespace engine {
class Node;
class Sprite;
class MenuItemSprite;
}  // namespace engine

namespace match {

class DiceButton {
  public:
    /// Built disabled, showing a six, in a menu on `layer` at z 110.
    DiceButton(engine::Node& layer, std::function<void()> onTap);
    ~DiceButton() = default;
    DiceButton(const DiceButton&) = delete;
    DiceButton& operator=(const DiceButton&) = delete;

    engine::MenuItemSprite& button() const { return *button_; }
    void setEnabled(bool on);
    /// Shows a face, 1 to 6, on all three looks; a roll still running stops.
    void showFace(int value);
    /// Rolls to `value` (1 to 6): the button locks and pops to `pop` and back to `rest`.
    void roll(int value, float pop, float rest);

  private:
    engine::MenuItemSprite* button_ = nullptr;
    std::array<engine::Sprite*, 3> looks_{};
};

}  // namespace match
