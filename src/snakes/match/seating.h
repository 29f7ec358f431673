#pragma once
// What a lobby leaves for a Snakes & Ladders match, read once when the match is built: who sits on each
// of the four fixed seats (0 lower left, 1 upper left, 2 upper right, 3 lower right), their colours and
// names, and the rules' random source.
#include <array>
#include <string>

#include "rules/snakes/game.h"

namespace snakes {

inline constexpr int kSeats = rules::snakes::kSeats;

struct Seating {
    int gameMode = 0;  ///< 0 against the computer, 1 on one device, 2 online
    std::array<SeatType, kSeats> kinds{};
    std::array<int, kSeats> colours{};  ///< colour number per seat, all distinct
    std::array<std::string, kSeats> names{};
};

/// Reads the seating for a match in `gameMode`; seats without a chosen colour draw one of 0..3 that no
/// earlier seat has.
Seating readSeating(int gameMode);
/// Online colours as the stored own server seat ("myNo") places them now: each seat in the colour of its
/// server seat. The own seat is known only once the room has named it, so the match reads them again when
/// it lays out the seats.
void readOnlineColours(Seating& seating);

/// The token picture of colour number 0..11, "c_<name>.png"; any other number gives colour 0.
std::string tokenPicture(int colour);

}  // namespace snakes
