#pragma once
// Where the board editor lets a snake or a ladder stand, how many of each a board needs, and the check
// that a stored board passes before a match plays on it.
#include <array>
#include <bitset>
#include <cstdint>
#include <span>

#include "rules/snakes/board.h"

namespace rules::snakes {

inline constexpr int kMinPiecesOfKind = 3;
inline constexpr int kMaxPiecesOfKind = 10;

/// True when `piece` may stand where it is among `others` (which do not hold it): not on the first or
/// last square in the wrong way, not sharing a start with any piece, not linked head to tail as below.
///
/// A snake is refused with its head on 99, its tail on 0, its head on its tail, its head on any piece's
/// start or end, its tail on another snake's head or tail, or its head beside another snake's head.
/// A ladder is refused with its top on 99, its foot on 0, its foot on its top, its foot on any piece's
/// start or on another ladder's top, its top on any piece's start or on another ladder's top, or its
/// foot beside another ladder's foot.
bool mayPlace(const Piece& piece, std::span<const Piece> others);

/// What START says about the counts, the first that applies.
enum class PieceCount : std::uint8_t {
    Ok,
    BothTooFew,
    TooFewSnakes,
    TooFewLadders,
    BothTooMany,
    TooManyLadders,
    TooManySnakes,
};
PieceCount checkPieceCounts(int snakes, int ladders);

/// The colour a square takes while a piece is dragged: the forbidden squares under its markers turn
/// red, the other squares that the rules look at return to their own colour, the rest keep theirs.
enum class Tint : std::uint8_t { Keep, Normal, Red };
using SquareSet = std::bitset<kSquares>;
/// `startHeld` and `endHeld` are the squares that hold the dragged piece's start and end points.
std::array<Tint, kSquares> dragTint(bool ladder, std::span<const Piece> others, const SquareSet& startHeld,
                                    const SquareSet& endHeld);

enum class BoardProblem : std::uint8_t {
    None,
    TooManyPieces,
    PieceNumber,
    Square,
    Counts,
    Placement,
};

struct BoardCheck {
    BoardProblem problem = BoardProblem::None;
    int piece = -1;  ///< the first piece at fault, -1 for a fault of the whole list
    constexpr bool ok() const { return problem == BoardProblem::None; }
};

/// Checks a stored list of pieces: at most twenty, piece numbers 1 to 10, squares 0 to 99, 3 to 10
/// snakes and 3 to 10 ladders, and every piece placeable among the others. That leaves no chain that
/// loops: a ladder's top is never a start, so a token rides at most a snake and then a ladder.
BoardCheck checkBoard(std::span<const Piece> pieces);
/// The stored board when it passes the check, else the standard board.
Board boardOrStandard(std::span<const Piece> pieces);

}  // namespace rules::snakes
