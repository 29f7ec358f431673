#include "snakes/lobby/match_start.h"

#include <algorithm>

#include "lobby/seat_plans.h"
#include "online/socket_utils.h"
#include "services/game_utils.h"
#include "services/stored_values.h"
#include "services/user_data.h"
#include "snakes/editor/board_file.h"

namespace snakes {
namespace {

/// A game against the computer counts when its board is chosen, whichever board it is; offline the
/// counters reach the server with the next connection.
void countGame(GameMode mode) {
    if (mode != GameMode::VsComputer) return;
    UserData& data = *UserData::get();
    const int played = stored::addToCount("StotalPlayVsComp", 1);
    if (data.getBoolForKey("isOnline", false)) {
        // A dropped report flags the profile for the next connection itself.
        SocketUtils::get()->updateVsCPUwinAndPlay(played, stored::count("SvsCompWin"),
                                                  protocol::Game::Snakes);
    } else {
        data.setBoolForKey("isUpdateData", true);
    }
}

}  // namespace

int computerPlayers(int countOption) {
    return countOption == 1 ? 4 : 2;
}

int localPlayers(int countOption) {
    return countOption >= 0 && countOption < kLocalCounts ? countOption + 2 : 2;
}

void storeComputerGame(int countOption) {
    // Only this board's four seats are written: the fifth and sixth keep what the Ludo lobby stored.
    lobby::SeatPlan seats = lobby::computerSeats(computerPlayers(countOption));
    const GameUtils& game = *GameUtils::get();
    for (std::size_t s = kSeats; s < seats.size(); ++s) seats[s] = seatTypeFromInt(game.playerMode[s]);
    lobby::writeSeats(seats);
    lobby::forgetLastRoom();
}

void storeLocalGame(int countOption, const std::array<bool, rules::kMaxSeats>& bots,
                    const std::array<std::string, kSeats>& names, const std::array<int, kSeats>& colours) {
    UserData& data = *UserData::get();
    for (std::size_t k = 0; k < kSeats; ++k) {
        const std::string row = std::to_string(k + 1);
        data.setStringForKey(("player" + row).c_str(), names[k]);
        data.setIntegerForKey(("p" + row).c_str(), colours[k]);
    }
    std::array<bool, rules::kMaxSeats> seatBots{};
    std::copy_n(bots.begin(), kSeats, seatBots.begin());
    lobby::writeSeats(lobby::localSeats(localPlayers(countOption), seatBots));
    lobby::forgetLastRoom();
}

void playDefaultBoard(GameMode mode) {
    writeStandardBoard();
    countGame(mode);
    GameUtils::get()->createScene(static_cast<int>(SceneId::SNLMatch), static_cast<int>(mode), 0);
}

void playCustomBoard(GameMode mode) {
    countGame(mode);
    GameUtils::get()->createScene(static_cast<int>(SceneId::BoardEditor), static_cast<int>(mode), 0);
}

}  // namespace snakes
