#pragma once
// What every lobby writes just before it starts a match: the seat kinds, in the stored settings and the
// shared state alike, and the forgetting of the last online room so that the match does not rejoin it.
#include <array>

#include "rules/seats.h"
#include "rules/types.h"

namespace lobby {

using SeatPlan = std::array<SeatType, rules::kMaxSeats>;

/// Seat s goes to "playerMode<s+1>" and to the shared state's seat s, key first.
void writeSeats(const SeatPlan& seats);
/// Clears the saved room, the opponents' pictures, names and ids of all six seats, and the own seat.
void forgetLastRoom();

}  // namespace lobby
