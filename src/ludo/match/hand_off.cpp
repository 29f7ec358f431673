/*
 * Gathers a match's starting state from the stored settings and the shared GameUtils into one
 * HandOff. The seat count comes first, because the colours and names depend on it; the seat kinds,
 * rules and level follow. Colours and names then come from the online or the local branch.
 * readOnlineSeats replaces only those two, so it can run again on a filled HandOff.
 */
#include "ludo/match/hand_off.h"

#include <fmt/format.h>

#include <algorithm>

#include "ludo/match/palette.h"
#include "match/local_seats.h"
#include "match/seat_colours.h"
#include "services/game_utils.h"
#include "services/stored_values.h"
#include "services/user_data.h"

namespace ludo {
namespace {

// The stored choices count from 0, so each mode adds its smallest player count. A stored 1 means 4
// players against the computer, 3 on one device and 5 in an isPWF room.
int rawSeatCount(int gameMode, const GameUtils& game) {
    switch (gameMode) {
        case 0:
            return stored::choice("compTotalPlayer", 0, 3, 0) + 3;
        case 1:
            return stored::choice("localTotalPlayer", 0, 4, 0) + 2;
        default:
            return game.isPWF ? stored::choice("pwfTotalPlayer", 0, 2, 0) + 4 : stored::randomRoomPlayers();
    }
}

}  // namespace

void readOnlineSeats(HandOff& h) {
    const UserData& data = *UserData::get();
    const int seats = h.setup.seats;
    // A negative stored seat would make the remainder below negative and give a wrong name key.
    const int own = std::max(data.getIntegerForKey("myNo", 0), 0);
    h.colours = match::onlineColours(own, seats);
    for (int s = 0; s < rules::kMaxSeats; ++s) {
        h.names[static_cast<std::size_t>(s)] =
            s == 0 ? data.getStringForKey("PlayerName", "")
                   : data.getStringForKey(fmt::format("opName{}", (own + s) % seats + 1).c_str(), "");
    }
}

int boardSeatsFor(int rawCount) {
    return rawCount == 5 || rawCount == 6 ? rawCount : 4;
}

HandOff readHandOff(int gameMode) {
    const UserData& data = *UserData::get();
    GameUtils& game = *GameUtils::get();
    HandOff h;
    h.gameMode = gameMode;
    h.setup.seats = boardSeatsFor(rawSeatCount(gameMode, game));
    for (int s = 0; s < rules::kMaxSeats; ++s) h.setup.kinds[static_cast<std::size_t>(s)] = game.seatType(s);
    // A rejoined room's rule comes back with the server's snapshot; until then the match plays Classic.
    if (gameMode == static_cast<int>(GameMode::Online) && data.getBoolForKey("ReJoin", false)) {
        // This changes the shared GameUtils, not just this hand-off, and must come before the mode
        // is read from it.
        game.ruleMode = 0;
    }
    h.setup.mode = enumFromInt(game.ruleMode, RuleMode::Classic, RuleMode::Arrow, RuleMode::Classic);
    h.setup.switches = rules::ludo::Switches::fromStored(game.gameRule, game.startCoinNo);
    h.difficulty =
        enumFromInt(data.getIntegerForKey("EMH", 0), Difficulty::Easy, Difficulty::Hard, Difficulty::Easy);

    if (gameMode == static_cast<int>(GameMode::Online)) {
        readOnlineSeats(h);
    } else {
        // Seats on the board draw from the first `seats` colours, the rest from all twelve.
        const int seats = h.setup.seats;
        // With 4 seats, seats 0 to 3 get the limit 3 and later seats get kColours - 1.
        const match::LocalSeats looks =
            match::readLocalSeats(gameMode, rules::kMaxSeats, kColours,
                                  [seats](int s) { return s < seats ? seats - 1 : kColours - 1; });
        h.colours = looks.colours;
        h.names = looks.names;
    }
    return h;
}

}  // namespace ludo
