/*
 * Fills one seat kind per seat from a player count, starting with a plain run of seats and then
 * correcting it for two players.
 */
#include "lobby/seat_plans.h"

#include <algorithm>

namespace lobby {
namespace {

int clampPlayers(int players) {
    return std::clamp(players, 2, rules::kMaxSeats);
}

}  // namespace

// With 4 players, last is 4: seat 0 is human, 1 to 3 are CPU, the rest empty. With 2, last is 3,
// so seats 1 and 2 become CPU and seat 1 is then emptied.
SeatPlan computerSeats(int players) {
    players = clampPlayers(players);
    SeatPlan seats{};
    seats[0] = SeatType::Human;
    // Two players take seats 0 and 2, so the computer's seats run to at least seat 2.
    const int last = std::max(players, 3);
    for (int s = 1; s < rules::kMaxSeats; ++s) {
        seats[static_cast<std::size_t>(s)] = s < last ? SeatType::CPU : SeatType::Empty;
    }
    if (players == 2) seats[1] = SeatType::Empty;
    return seats;
}

SeatPlan localSeats(int players, const std::array<bool, rules::kMaxSeats>& bots) {
    players = clampPlayers(players);
    SeatPlan seats{};
    for (int s = 0; s < rules::kMaxSeats; ++s) {
        const auto i = static_cast<std::size_t>(s);
        seats[i] = bots[i] ? SeatType::CPU : s < players ? SeatType::Human : SeatType::Empty;
    }
    if (players == 2) {
        seats[2] = SeatType::Human;
        seats[1] = SeatType::Empty;
    }
    return seats;
}

}  // namespace lobby
