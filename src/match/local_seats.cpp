/*
 * Fills the seats in two passes: first those whose colour and name are stored, then the remaining
 * ones, which draw a colour. Each colour given out joins `taken`, which the next draw receives, so
 * the passes cannot change places. Among people on one device, a last step moves the second of two
 * people and names the bots.
 */
#include "match/local_seats.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "services/game_utils.h"
#include "services/stored_values.h"
#include "services/user_data.h"

namespace match {
namespace {

/// A player's own colour: one of the six that the lobbies offer (and that the board has).
int playerColour(int stored, int colours) {
    // With 4 colours, a stored 3 stays 3, while 4 and -1 both become 0.
    return stored >= 0 && stored < std::min(colours, stored::kLocalRows) ? stored : 0;
}

}  // namespace

LocalSeats readLocalSeats(int gameMode, int seats, int colours, const std::function<int(int seat)>& highest) {
    const UserData& data = *UserData::get();
    GameUtils& game = *GameUtils::get();
    seats = std::clamp(seats, 0, rules::kMaxSeats);
    LocalSeats looks;
    std::vector<int> taken;
    int firstFree = 1;
    if (gameMode == 1) {
        // The stored choice is the number of people less two: choice 1 means three people, and
        // choice 4 on a four-seat board is cut from 6 to 4. The inner max keeps the upper bound
        // from falling below 2, which std::clamp requires.
        firstFree = std::clamp(stored::choice("localTotalPlayer", 0, 4, 0) + 2, 2, std::max(seats, 2));
        // Each player's own colour, distinct from the others' whatever the store holds.
        const std::array<int, stored::kLocalRows> rows = stored::rowColours(firstFree);
        for (int s = 0; s < firstFree; ++s) {
            const auto i = static_cast<std::size_t>(s);
            looks.colours[i] = playerColour(rows[i], colours);
            looks.names[i] = data.getStringForKey(fmt::format("player{}", s + 1).c_str(), "");
            taken.push_back(looks.colours[i]);
        }
    } else {
        looks.colours[0] = playerColour(data.getIntegerForKey("compCoinNo", 0), colours);
        looks.names[0] = data.getStringForKey("PlayerName", "");
        for (std::size_t s = 1; s < looks.names.size(); ++s) looks.names[s] = "CPU";
        taken.push_back(looks.colours[0]);
    }
    for (int s = firstFree; s < seats; ++s) {
        looks.colours[static_cast<std::size_t>(s)] = game.getRand(0, highest(s), taken);
        taken.push_back(looks.colours[static_cast<std::size_t>(s)]);
    }
    if (gameMode != 1) return looks;
    if (firstFree == 2) {
        // Follows the draw, so seat 1 takes over the colour drawn for seat 2: colours 3, 1, 0
        // become 3, 0, 1.
        looks.names[2] = looks.names[1];
        std::swap(looks.colours[1], looks.colours[2]);
    }
    // Has to follow the move above, which copies seat 1's name; naming bots earlier could carry
    // "Bot" over to the second person.
    for (int s = 0; s < seats; ++s) {
        if (game.seatType(s) == SeatType::CPU) looks.names[static_cast<std::size_t>(s)] = "Bot";
    }
    return looks;
}

}  // namespace match
