#pragma once
// The Snakes & Ladders lobby's hand-off to the match: the seats, names and colours that its STARTs store,
// and the two ways onto a board, the standard one and one built in the editor.
#include <array>
#include <string>

#include "lobby/match_start.h"
#include "services/scene_id.h"

namespace snakes {

/// The match always has four seats; these are the players it can seat.
inline constexpr int kSeats = 4;
/// VS COMPUTER count options 0, 1 stand for 2 and 4 players.
inline constexpr int kComputerCounts = 2;
/// LOCAL count options 0..2 stand for 2..4 players.
inline constexpr int kLocalCounts = 3;

int computerPlayers(int countOption);
int localPlayers(int countOption);

/// Writes the seats of a game against the computer (the own colour is the stored "compCoinNo") and
/// forgets the last online room. An option out of range reads as two players.
void storeComputerGame(int countOption);
/// Writes the names and colours of the four rows ("player1".."player4", "p1".."p4", hidden rows too), the
/// seats, and forgets the last online room. Colours are written even when untouched, so that the match
/// never reads a default for them.
void storeLocalGame(int countOption, const std::array<bool, rules::kMaxSeats>& bots,
                    const std::array<std::string, kSeats>& names, const std::array<int, kSeats>& colours);

/// Writes the standard board file and starts the match in `mode`.
void playDefaultBoard(GameMode mode);
/// Opens the board editor, which starts the match in `mode` with the board built there.
void playCustomBoard(GameMode mode);

}  // namespace snakes
