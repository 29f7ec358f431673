#pragma once
// Who sits where in an offline game, for both games: the seat kinds that a START hands to the match.
#include <array>

#include "lobby/match_start.h"

namespace lobby {

/// The human in seat 0 and the computer in the next `players` - 1 seats; two players sit face to face
/// (seats 0 and 2). `players` is clamped to 2..6.
SeatPlan computerSeats(int players);
/// Rows 0..players-1 play, a bot row by the computer, the others are empty; two players sit face to face
/// (seats 0 and 2). `players` is clamped to 2..6.
SeatPlan localSeats(int players, const std::array<bool, rules::kMaxSeats>& bots);

}  // namespace lobby
