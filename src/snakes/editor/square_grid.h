#pragma once
// The hundred squares of the editor's board, numbered for the player, and their tint while a piece is
// dragged. Places are in the editor scene's space.
#include <array>

#include "engine/core/geometry.h"
#include "rules/snakes/board.h"
#include "rules/snakes/placement.h"
#include "rules/types.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace snakes {

class SquareGrid {
  public:
    /// Adds the squares to `scene`, laid out for a visible size of `win`.
    SquareGrid(engine::Node& scene, engine::Size win);

    /// The squares whose pictures hold `at`, first to last.
    rules::snakes::SquareSet holding(engine::Vec2 at) const;
    engine::Vec2 centre(int square) const;

    /// Applies a drag tint: red squares turn red, normal ones take their own colour, the rest stay.
    void tint(const std::array<rules::snakes::Tint, rules::snakes::kSquares>& tints);
    /// Every square in its own colour.
    void clearTint();

    /// Square 0..99; its tag is its number.
    engine::Sprite& square(int n) const { return *squares_[static_cast<std::size_t>(n)]; }
    /// The colour a square has when nothing is dragged over it.
    static engine::Color3B normalColour(int square);

  private:
    std::array<engine::Sprite*, rules::snakes::kSquares> squares_{};
    float middle_ = 0;
    float halfSize_ = 0;
};

/// A point of the rules' board layout (y from the middle of the visible height) in the scene.
engine::Vec2 toScene(rules::Point p, engine::Size win);

}  // namespace snakes
