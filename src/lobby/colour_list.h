#pragma once
// The own token colour of a game against the computer: six coins in a sideways list, the chosen one in
// its own colours and the others tinted gold. The choice is stored under "compCoinNo" as it is made.
#include <vector>

namespace engine {
class Node;
class ListView;
class Button;
}  // namespace engine

namespace lobby {

struct ColourListLook {
    float drop = 185;  ///< the list's bottom edge below the picture's centre
    float inset = 20;  ///< kept clear at each side, so that a coin scrolled out ends inside the frame
};

class ColourList {
  public:
    static constexpr int kColours = 6;

    /// Built on `picture` (z 5) along its left edge, showing the stored colour (0..5; else 0).
    explicit ColourList(engine::Node& picture, ColourListLook look = {});

    /// Lets the list glide from its right end to its left end, as when its panel opens.
    void glideIn();
    /// A tap on a coin: ignored out of range or while the coin moves.
    void choose(int colour);
    int chosen() const { return chosen_; }
    engine::Button& button(int colour) const { return *buttons_[static_cast<std::size_t>(colour)]; }

  private:
    void tint();

    int chosen_;
    engine::ListView* list_ = nullptr;
    std::vector<engine::Button*> buttons_;
};

}  // namespace lobby
