#pragma once
// The snakes and ladders on the editor's board: their pictures, where the rules last accepted them, and
// the two markers that follow the dragged piece's start and end points.
//
// A piece's squares are -1 until its first accepted drop and from then on hold the squares of its last
// accepted drop. Only the piece that the current touch brought out of the palette can be unplaced.
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "rules/snakes/board.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace snakes {

class SquareGrid;

class PlacedPieces {
  public:
    enum Kind : int { Snake = 0, Ladder = 1 };
    struct snakeAndLadder {
        engine::Vec2 startOffset;  ///< from the picture's centre to the start point
        engine::Vec2 endOffset;
        engine::Vec2 position;  ///< the picture's place at the last accepted drop
        int startPoint = -1;
        int endPoint = -1;
        int kind = Snake;
        int snakeNo = 1;
        engine::Sprite* node = nullptr;  ///< owned by the scene; its delete button is its child of tag 0

        bool placed() const { return startPoint >= 0; }
        rules::snakes::Piece piece() const { return {snakeNo, startPoint, endPoint}; }
    };

    PlacedPieces(engine::Node& scene, SquareGrid& squares, engine::Size win);

    /// The first piece whose delete button is under a point of the scene.
    std::optional<std::size_t> deleteButtonAt(engine::Vec2 at) const;
    /// The last piece in list order whose picture is under a point of the scene.
    std::optional<std::size_t> pieceAt(engine::Vec2 at) const;

    /// A new, unplaced piece of number 1..10 under the finger; its index.
    std::size_t bringOut(int number, engine::Vec2 at);
    void remove(std::size_t index);
    /// Moves a piece under the finger when its whole picture stays over the board, carries the markers and
    /// shows the squares that the rules would refuse; false when it stays where it was.
    bool drag(std::size_t index, engine::Vec2 at);
    /// Snaps a dragged piece onto the square under its start point and lets the rules judge it. Refused, a
    /// new piece is removed and a placed one goes back to its last accepted place. True when accepted.
    bool drop(std::size_t index);
    /// Ends a touch that did not drag the piece onto the board: a placed piece stays as it was, a new one
    /// is removed.
    void release(std::size_t index);
    /// Ends a touch that was cancelled: whatever it dragged goes back, a new piece is removed, no drop.
    void putBack(std::size_t index);

    const std::vector<snakeAndLadder>& records() const { return pieces_; }
    int snakeCount() const;
    int ladderCount() const;
    /// The placed pieces, in the order they were brought out.
    std::vector<rules::snakes::Piece> placedPieces() const;
    engine::Vec2 startMarker() const;
    engine::Vec2 endMarker() const;

  private:
    /// The placed pieces other than `index`.
    std::vector<rules::snakes::Piece> others(std::size_t index) const;
    void parkMarkers();
    void refuse(std::size_t index);

    engine::Node& scene_;
    SquareGrid& squares_;
    engine::Size win_;
    engine::Sprite* startMarker_ = nullptr;
    engine::Sprite* endMarker_ = nullptr;
    std::vector<snakeAndLadder> pieces_;
};

}  // namespace snakes
