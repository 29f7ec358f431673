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
/// Online seats as the stored own server seat ("myNo") places them now: the colours of the server's seats
/// and the stored names of their players (the own name on seat 0). The own seat is known only once the
/// room has named it, so the match reads this again when it lays out the seats.
void readOnlineSeats(HandOff& h);

}  // namespace ludo
