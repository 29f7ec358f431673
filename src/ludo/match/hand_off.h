#pragma once
// What a lobby leaves for a Ludo match in the shared state and the stored settings, read once when the
// match is built: the board, who sits where, their colours and names, the rule mode and the level.
#include <array>
#include <string>

#include "rules/ludo/game.h"

namespace ludo {

struct HandOff {
    int gameMode = 0;  ///< 0 against the computer, 1 on one device, 2 online
    rules::ludo::MatchSetup setup;
    Difficulty difficulty = Difficulty::Easy;
    std::array<int, rules::kMaxSeats> colours{};  ///< colour number per seat, all distinct
    std::array<std::string, rules::kMaxSeats> names{};
};

/// The seats on the board for a raw player count: 2 and 3 play on 4 seats; a count outside 2 to 6 gives
/// the 4-seat board too.
int boardSeatsFor(int rawCount);
/// Reads the hand-off for a match in `gameMode`; colours of seats without a chosen colour are drawn.
HandOff readHandOff(int gameMode);

}  // namespace ludo
