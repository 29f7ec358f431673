#pragma once
// The names and colours that a lobby leaves for the seats of a match on this device: several people on
// one device, each with the colour and the name they chose, or the player against the computer.
#include <array>
#include <functional>
#include <string>

#include "rules/seats.h"

namespace match {

struct LocalSeats {
    std::array<int, rules::kMaxSeats> colours{};  ///< colour number per seat, all distinct
    std::array<std::string, rules::kMaxSeats> names{};
};

/// Reads the first `seats` seats (at most rules::kMaxSeats) of a match in `gameMode`, 1 for people on one
/// device and anything else for a match against the computer, in a game of `colours` colours. A stored
/// colour outside them counts as colour 0. A seat without a chosen colour draws one that no earlier seat
/// has, from 0 to `highest(seat)`. Two people sit opposite each other (seats 0 and 2), and a seat that the
/// computer plays among people shows as a bot.
LocalSeats readLocalSeats(int gameMode, int seats, int colours, const std::function<int(int seat)>& highest);

}  // namespace match
