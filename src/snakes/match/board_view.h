#pragma once
// The hundred squares of the board and the pictures of its snakes and ladders. The board lies in the
// middle of the visible height; the rules' layout gives every place from that middle.
#include <vector>

#include "engine/core/node.h"
#include "rules/snakes/board.h"
#include "rules/types.h"

namespace snakes {

struct BoardPlace {
    engine::Size screen;       ///< the visible design area, 768 wide
    float motionUnit = 0.46f;  ///< T: the stored game speed, in seconds

    engine::Vec2 at(rules::Point p) const { return {p.x, screen.height / 2 + p.y}; }
    engine::Vec2 square(int square) const;
};

class BoardView {
  public:
    /// Draws the squares and the pieces of `board` into `layer`: ladders at 4, snakes in front at 5.
    BoardView(engine::Node& layer, const BoardPlace& place, const rules::snakes::Board& board);

    /// Where the picture of piece `index` (in board order) stands.
    engine::Vec2 pieceAt(int index) const;
    int pieceCount() const { return static_cast<int>(pieces_.size()); }

  private:
    std::vector<engine::Vec2> pieces_;
};

}  // namespace snakes
