#include "ludo/lobby/match_start.h"

#include <string>

#include "services/game_utils.h"
#include "services/scene_id.h"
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
    if (countOption < 0 || countOption >= kComputerCounts) countOption = 0;
    lobby::SeatPlan seats{};
    seats[0] = SeatType::Human;
    for (int s = 1; s < rules::kMaxSeats; ++s) {
        seats[static_cast<std::size_t>(s)] = s < countOption + 3 ? SeatType::CPU : SeatType::Empty;
    }
    if (countOption == 0) seats[1] = SeatType::Empty;
    return seats;
}

lobby::SeatPlan localSeats(int countOption, const std::array<bool, rules::kMaxSeats>& bots) {
    if (countOption < 0 || countOption >= kLocalCounts) countOption = 0;
    lobby::SeatPlan seats{};
    for (int s = 0; s < rules::kMaxSeats; ++s) {
        const auto i = static_cast<std::size_t>(s);
        seats[i] = bots[i] ? SeatType::CPU : s < countOption + 2 ? SeatType::Human : SeatType::Empty;
    }
    if (countOption == 0) {
        seats[2] = SeatType::Human;
        seats[1] = SeatType::Empty;
    }
    return seats;
}

void startVsComputer(int countOption, RuleMode mode) {
    lobby::writeSeats(computerSeats(countOption));
    lobby::forgetLastRoom();
    UserData& data = *UserData::get();
    data.setIntegerForKey("totalPlayVsComp", data.getIntegerForKey("totalPlayVsComp", 0) + 1);
    // The counters reach the server with the next profile sync.
    data.setBoolForKey("isUpdateData", true);
    startMatch(GameMode::VsComputer, mode);
}

void startLocal(int countOption, const std::array<bool, rules::kMaxSeats>& bots,
                const std::array<std::string, rules::kMaxSeats>& names, RuleMode mode) {
    UserData& data = *UserData::get();
    for (std::size_t k = 0; k < names.size(); ++k) {
        data.setStringForKey(("player" + std::to_string(k + 1)).c_str(), names[k]);
    }
    lobby::writeSeats(localSeats(countOption, bots));
    lobby::forgetLastRoom();
    startMatch(GameMode::LocalMultiplayer, mode);
}

}  // namespace ludo
