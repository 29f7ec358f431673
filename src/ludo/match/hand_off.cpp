#include "ludo/match/hand_off.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "ludo/match/palette.h"
#include "services/game_utils.h"
#include "services/user_data.h"

namespace ludo {
namespace {

int rawSeatCount(int gameMode, const UserData& data, const GameUtils& game) {
    switch (gameMode) {
        case 0:
            return data.getIntegerForKey("compTotalPlayer", 0) + 3;
        case 1:
            return data.getIntegerForKey("localTotalPlayer", 0) + 2;
        default:
            return game.isPWF ? data.getIntegerForKey("pwfTotalPlayer", 0) + 4
                              : data.getIntegerForKey("ompTotalPlayer", 0) + 2;
    }
}

/// Seats that the lobby gave no colour draw distinct ones; `taken` holds the chosen ones.
void drawFreeColours(HandOff& h, int firstFree, std::vector<int>& taken) {
    GameUtils& game = *GameUtils::get();
    const int seats = h.setup.seats;
    for (int s = firstFree; s < rules::kMaxSeats; ++s) {
        // Seats on the board draw from the first `seats` colours, the rest from all twelve.
        const int high = s < seats ? seats - 1 : kColours - 1;
        h.colours[static_cast<std::size_t>(s)] = game.getRand(0, high, taken);
        taken.push_back(h.colours[static_cast<std::size_t>(s)]);
    }
}

int storedColour(const UserData& data, const char* key) {
    const int c = data.getIntegerForKey(key, 0);
    return c >= 0 && c < kColours ? c : 0;
}

}  // namespace

int boardSeatsFor(int rawCount) {
    return rawCount == 5 || rawCount == 6 ? rawCount : 4;
}

HandOff readHandOff(int gameMode) {
    const UserData& data = *UserData::get();
    GameUtils& game = *GameUtils::get();
    HandOff h;
    h.gameMode = gameMode;
    h.setup.seats = boardSeatsFor(rawSeatCount(gameMode, data, game));
    for (int s = 0; s < rules::kMaxSeats; ++s) h.setup.kinds[static_cast<std::size_t>(s)] = game.seatType(s);
    h.setup.mode = enumFromInt(game.ruleMode, RuleMode::Classic, RuleMode::Arrow, RuleMode::Classic);
    h.setup.switches = rules::ludo::Switches::fromStored(game.gameRule, game.startCoinNo);
    h.difficulty =
        enumFromInt(data.getIntegerForKey("EMH", 0), Difficulty::Easy, Difficulty::Hard, Difficulty::Easy);

    std::vector<int> taken;
    if (gameMode == 1) {
        const int players = std::clamp(data.getIntegerForKey("localTotalPlayer", 0) + 2, 2, rules::kMaxSeats);
        for (int s = 0; s < players; ++s) {
            const auto i = static_cast<std::size_t>(s);
            h.colours[i] = storedColour(data, fmt::format("p{}", s + 1).c_str());
            h.names[i] = data.getStringForKey(fmt::format("player{}", s + 1).c_str(), "");
            taken.push_back(h.colours[i]);
        }
        drawFreeColours(h, players, taken);
        // Two players sit on seats 0 and 2: the second player's name and colour move to seat 2.
        if (players == 2) {
            h.names[2] = h.names[1];
            std::swap(h.colours[1], h.colours[2]);
        }
        // A player's seat that the computer plays shows as a bot, whatever name was stored for it.
        for (int s = 0; s < rules::kMaxSeats; ++s) {
            if (game.seatType(s) == SeatType::CPU) h.names[static_cast<std::size_t>(s)] = "Bot";
        }
    } else if (gameMode == static_cast<int>(GameMode::Online)) {
        // Colours follow the server's seats, so that every player sees each seat in the same colour.
        const int own = std::max(data.getIntegerForKey("myNo", 0), 0);
        for (int s = 0; s < rules::kMaxSeats; ++s) {
            const auto i = static_cast<std::size_t>(s);
            h.colours[i] = s < h.setup.seats ? (own + s) % h.setup.seats : s;
            h.names[i] = s == 0 ? data.getStringForKey("PlayerName", "")
                                : data.getStringForKey(
                                      fmt::format("opName{}", (own + s) % h.setup.seats + 1).c_str(), "");
        }
    } else {
        h.colours[0] = storedColour(data, "compCoinNo");
        h.names[0] = data.getStringForKey("PlayerName", "");
        for (std::size_t s = 1; s < h.names.size(); ++s) h.names[s] = "CPU";
        taken.push_back(h.colours[0]);
        drawFreeColours(h, 1, taken);
    }
    return h;
}

}  // namespace ludo
