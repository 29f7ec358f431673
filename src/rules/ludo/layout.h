#pragma once
// Where the places of a Ludo board lie in design units: x from the left, y upwards from the board's
// lower edge (half the visible height less 512), so the board keeps its place on taller screens.
#include <optional>

#include "rules/ludo/board.h"

namespace rules::ludo {

/// The centre about which the seats' arms turn.
Point boardCentre(Board board);
/// The centre of ring square `square` (reduced onto the ring).
Point squareCentre(Board board, int square);
/// The centre of seat `seat`'s home-column square `step`, 0 to 4, or of its home for step 5.
Point columnCentre(Board board, LocalSeat seat, int step);
/// Where a token stands for its position; a yard token at its own yard spot.
Point tokenPlace(Board board, LocalSeat seat, TokenIndex token, TokenPos pos);
/// The spot where a token waits in its yard.
Point yardSpot(Board board, LocalSeat seat, TokenIndex token);

/// How tokens that share a square are spread: the offset of the `index`-th of `count` tokens from the
/// square's centre. Nothing from ten tokens on: they stay where they are.
std::optional<Point> stackOffset(int count, int index);

}  // namespace rules::ludo
