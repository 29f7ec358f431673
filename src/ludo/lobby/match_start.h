#pragma once
// The two offline STARTs of the Ludo lobby: who sits where for each choice, and the hand-off to the match.
#include <array>
#include <string>

#include "lobby/match_start.h"

namespace ludo {

/// VS COMPUTER count options 0..3 stand for 2, 4, 5 and 6 players.
inline constexpr int kComputerCounts = 4;
/// LOCAL count options 0..4 stand for 2..6 players.
inline constexpr int kLocalCounts = 5;

/// The human in seat 0 and the computer around the board; two players sit face to face (seats 0 and 2).
/// An option out of range reads as two players.
lobby::SeatPlan computerSeats(int countOption);
/// Rows 0..n-1 play, a bot row by the computer; two players sit face to face (seats 0 and 2).
lobby::SeatPlan localSeats(int countOption, const std::array<bool, rules::kMaxSeats>& bots);

/// Writes everything a match against the computer reads, counts the game and starts it.
void startVsComputer(int countOption, RuleMode mode);
/// Writes everything a local match reads (the names as typed, row by row) and starts it.
void startLocal(int countOption, const std::array<bool, rules::kMaxSeats>& bots,
                const std::array<std::string, rules::kMaxSeats>& names, RuleMode mode);

}  // namespace ludo
