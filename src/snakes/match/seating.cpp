/*
 * Gathers a match's seating from stored values into one Seating, and turns colour numbers into
 * picture names. Online, colours follow from the stored server seat and names from stored keys; in
 * the other modes both come together from the local lobby's choices. Reading the online colours is
 * a step of its own that leaves names and kinds alone, so it can be repeated on a finished
 * Seating.
 */
#include "snakes/match/seating.h"

#include <fmt/format.h>

#include <algorithm>

#include "match/local_seats.h"
#include "match/seat_colours.h"
#include "services/game_utils.h"
#include "services/user_data.h"

namespace snakes {
namespace {

// The position is the colour number, so a name put in the middle would shift the pictures of those
// after it.
constexpr std::array<const char*, 12> kColourNames{"green", "blue",  "red",  "yellow", "purple",  "orange",
                                                   "black", "Dblue", "pink", "Lblue",  "Dorange", "Lgreen"};

}  // namespace

std::string tokenPicture(int colour) {
    // The array access is unchecked, so the range is tested first: 3 gives "c_yellow.png", 12 or
    // -1 gives "c_green.png".
    const bool known = colour >= 0 && colour < static_cast<int>(kColourNames.size());
    return fmt::format("c_{}.png", kColourNames[static_cast<std::size_t>(known ? colour : 0)]);
}

void readOnlineColours(Seating& seating) {
    const auto colours = match::onlineColours(UserData::get()->getIntegerForKey("myNo", 0), kSeats);
    std::copy_n(colours.begin(), kSeats, seating.colours.begin());
}

Seating readSeating(int gameMode) {
    const UserData& data = *UserData::get();
    const GameUtils& game = *GameUtils::get();
    Seating s;
    s.gameMode = gameMode;
    for (int seat = 0; seat < kSeats; ++seat) s.kinds[static_cast<std::size_t>(seat)] = game.seatType(seat);
    if (gameMode == static_cast<int>(GameMode::Online)) {
        readOnlineColours(s);
        // Seat 1 reads the key "player2", seat 3 "player4"; a missing key leaves the name empty.
        for (int seat = 0; seat < kSeats; ++seat) {
            const auto i = static_cast<std::size_t>(seat);
            // The server names the other seats; the local seat carries the player's own name.
            s.names[i] = seat == 0 ? data.getStringForKey("PlayerName", "")
                                   : data.getStringForKey(fmt::format("player{}", seat + 1).c_str(), "");
        }
    } else {
        const match::LocalSeats looks = match::readLocalSeats(
            gameMode, kSeats, static_cast<int>(kColourNames.size()), [](int) { return kSeats - 1; });
        std::copy_n(looks.colours.begin(), kSeats, s.colours.begin());
        std::copy_n(looks.names.begin(), kSeats, s.names.begin());
    }
    return s;
}

}  // namespace snakes
