/*
 * Turns the choices of the two offline set-up panels into stored match data and switches to the
 * match scene. Both starts write the seats and forget the last room before startMatch() sets the
 * rule mode and creates the scene, so the match finds its data ready.
 */
#include "ludo/lobby/match_start.h"

#include <string>

#include "lobby/seat_plans.h"
#include "online/socket_utils.h"
#include "services/game_utils.h"
#include "services/scene_id.h"
#include "services/stored_values.h"
#include "services/user_data.h"

namespace ludo {
namespace {

void startMatch(GameMode mode, RuleMode rule) {
    GameUtils& game = *GameUtils::get();
    game.ruleMode = static_cast<int>(rule);
    game.createScene(static_cast<int>(SceneId::LudoMatch), static_cast<int>(mode), 0);
}

}  // namespace

lobby::SeatPlan computerSeats(int countOption) {
    constexpr int kPlayers[kComputerCounts] = {2, 4, 5, 6};
    // Option 1 gives 4 players, while -1 or 4 falls back to 2 instead of reading outside the
    // table.
    return lobby::computerSeats(countOption >= 0 && countOption < kComputerCounts ? kPlayers[countOption]
                                                                                  : 2);
}

lobby::SeatPlan localSeats(int countOption, const std::array<bool, rules::kMaxSeats>& bots) {
    return lobby::localSeats(countOption >= 0 && countOption < kLocalCounts ? countOption + 2 : 2, bots);
}

void startVsComputer(int countOption, RuleMode mode) {
    lobby::writeSeats(computerSeats(countOption));
    lobby::forgetLastRoom();
    UserData& data = *UserData::get();
    // The game is counted as it starts, not when it ends, so the total reported below already
    // includes it.
    const int played = stored::addToCount("totalPlayVsComp", 1);
    if (data.getBoolForKey("isOnline", false)) {
        // A dropped report flags the profile for the next connection itself.
        SocketUtils::get()->updateVsCPUwinAndPlay(played, stored::count("vsCompWin"), protocol::Game::Ludo);
    } else {
        // Offline, the flag marks the profile as still to be sent.
        data.setBoolForKey("isUpdateData", true);
    }
    startMatch(GameMode::VsComputer, mode);
}

void startLocal(int countOption, const std::array<bool, rules::kMaxSeats>& bots,
                const std::array<std::string, rules::kMaxSeats>& names, RuleMode mode) {
    UserData& data = *UserData::get();
    // Every row's name is stored, even for rows that do not play: index 0 goes to "player1" and
    // index 5 to "player6".
    for (std::size_t k = 0; k < names.size(); ++k) {
        data.setStringForKey(("player" + std::to_string(k + 1)).c_str(), names[k]);
    }
    lobby::writeSeats(localSeats(countOption, bots));
    lobby::forgetLastRoom();
    startMatch(GameMode::LocalMultiplayer, mode);
}

}  // namespace ludo
