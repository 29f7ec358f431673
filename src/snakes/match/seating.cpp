#include "snakes/match/seating.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "services/user_data.h"

namespace snakes {
namespace {

constexpr std::array<const char*, 12> kColourNames{"green", "blue",  "red",  "yellow", "purple",  "orange",
                                                   "black", "Dblue", "pink", "Lblue",  "Dorange", "Lgreen"};

int storedColour(const UserData& data, const char* key) {
    const int c = data.getIntegerForKey(key, 0);
    return c >= 0 && c < static_cast<int>(kColourNames.size()) ? c : 0;
}

void drawFreeColours(Seating& s, int firstFree, std::vector<int>& taken) {
    for (int seat = firstFree; seat < kSeats; ++seat) {
        const int c = GameUtils::get()->getRand(0, kSeats - 1, taken);
        s.colours[static_cast<std::size_t>(seat)] = c;
        taken.push_back(c);
    }
}

}  // namespace

std::string tokenPicture(int colour) {
    const bool known = colour >= 0 && colour < static_cast<int>(kColourNames.size());
    return fmt::format("c_{}.png", kColourNames[static_cast<std::size_t>(known ? colour : 0)]);
}

Seating readSeating(int gameMode) {
    const UserData& data = *UserData::get();
    const GameUtils& game = *GameUtils::get();
    Seating s;
    s.gameMode = gameMode;
    for (int seat = 0; seat < kSeats; ++seat) s.kinds[static_cast<std::size_t>(seat)] = game.seatType(seat);
    std::vector<int> taken;
    if (gameMode == 1) {
        const int players = std::clamp(data.getIntegerForKey("localTotalPlayer", 0) + 2, 2, kSeats);
        for (int seat = 0; seat < players; ++seat) {
            const auto i = static_cast<std::size_t>(seat);
            s.colours[i] = storedColour(data, fmt::format("p{}", seat + 1).c_str());
            s.names[i] = data.getStringForKey(fmt::format("player{}", seat + 1).c_str(), "");
            taken.push_back(s.colours[i]);
        }
        drawFreeColours(s, players, taken);
        // Two players sit opposite each other: the second player's name and colour move to seat 2.
        if (players == 2) {
            s.names[2] = s.names[1];
            std::swap(s.colours[1], s.colours[2]);
        }
        for (int seat = 0; seat < kSeats; ++seat) {
            if (s.kinds[static_cast<std::size_t>(seat)] == SeatType::CPU)
                s.names[static_cast<std::size_t>(seat)] = "Bot";
        }
    } else if (gameMode == 2) {
        const int myNo = data.getIntegerForKey("myNo", 0);
        for (int seat = 0; seat < kSeats; ++seat) {
            const auto i = static_cast<std::size_t>(seat);
            s.colours[i] = ((myNo % kSeats + kSeats) % kSeats + seat) % kSeats;
            // The server names the other seats; the local seat carries the player's own name.
            s.names[i] = seat == 0 ? data.getStringForKey("PlayerName", "")
                                   : data.getStringForKey(fmt::format("player{}", seat + 1).c_str(), "");
        }
    } else {
        s.colours[0] = storedColour(data, "compCoinNo");
        s.names[0] = data.getStringForKey("PlayerName", "");
        for (std::size_t seat = 1; seat < s.names.size(); ++seat) s.names[seat] = "CPU";
        taken.push_back(s.colours[0]);
        drawFreeColours(s, 1, taken);
    }
    return s;
}

}  // namespace snakes
