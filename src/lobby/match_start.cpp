/*
 * Turns a seat plan into numbered keys and a matching array in memory, and overwrites the last
 * room's keys with placeholders instead of removing them.
 */
#include "lobby/match_start.h"

#include <string>

#include "services/game_utils.h"
#include "services/user_data.h"

namespace lobby {

void writeSeats(const SeatPlan& seats) {
    UserData& data = *UserData::get();
    GameUtils& game = *GameUtils::get();
    for (std::size_t s = 0; s < seats.size(); ++s) {
        const int kind = static_cast<int>(seats[s]);
        data.setIntegerForKey(("playerMode" + std::to_string(s + 1)).c_str(), kind);
        game.playerMode[s] = kind;
    }
}

void forgetLastRoom() {
    UserData& data = *UserData::get();
    data.setBoolForKey("ReJoin", false);
    // Blank text is a single space, not an empty string, so code that reads these keys must not
    // test for emptiness.
    data.setStringForKey("roomID", " ");
    for (int k = 1; k <= rules::kMaxSeats; ++k) {
        const std::string n = std::to_string(k);
        data.setStringForKey(("opPic" + n).c_str(), "1");
        data.setStringForKey(("opName" + n).c_str(), " ");
        data.setStringForKey(("opID" + n).c_str(), " ");
    }
    data.setIntegerForKey("myNo", -1);
}

}  // namespace lobby
