#pragma once
// Where the places of the Snakes & Ladders board lie in design units: x from the left, y upwards from
// the middle of the visible height. The board spans x 4 to 764 and y -380 to 380.
#include <bitset>
#include <optional>
#include <span>

#include "rules/snakes/board.h"
#include "rules/types.h"

namespace rules::snakes {

inline constexpr float kSquareSpacing = 76.0f;

/// The centre of square 0 to 99: the squares wind up the board in rows of ten, left to right along the
/// bottom, right to left above, up to the goal at the top left.
Point squareCentre(int square);
/// The squares whose boxes of `halfSize` about their centres hold `point`, first to last.
std::bitset<kSquares> squaresHolding(Point point, float halfSize);

/// Offsets from the centre of a piece's picture to its start and to its end point, by piece number.
Point pieceStartOffset(int number);
Point pieceEndOffset(int number);
/// Where a piece's picture stands so that its start point lies on its start square.
Point pictureCentre(const Piece& piece);

/// The slide of snake number 1 to 6: offsets from its picture's centre, in order, head to tail. Empty
/// for other numbers.
std::span<const Point> slidePath(int number);

struct StackPlace {
    Point offset;
    float scale = 1.0f;
};
/// How tokens that share a square are spread: the `index`-th of `count` tokens, in seat order.
std::optional<StackPlace> stackPlace(int count, int index);

}  // namespace rules::snakes
