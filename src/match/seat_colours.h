#pragma once
// The twelve seat colours that both games' tokens come in: the name that picks a token's picture, the
// strong tint of squares, bases, tokens and the turn ring, and the light tint of the seat panels.
#include <array>
#include <string>

#include "engine/core/geometry.h"
#include "rules/seats.h"

namespace match {

inline constexpr int kColours = 12;

struct SeatColour {
    const char* name = nullptr;
    engine::Color3B bright;
    engine::Color3B light;
};

/// Colour number 0 .. 11; any other number gives colour 0.
const SeatColour& seatColour(int number);
/// The token picture of a colour, "c_<name>.png".
std::string tokenPicture(int number);
/// Online colours follow the server's seats, so that every player sees each seat alike: local seat s of a
/// room of `seats` shows colour (own + s) mod seats, `own` being the player's server seat. An own seat below
/// 0 counts as 0; entries from `seats` on keep their own number.
std::array<int, rules::kMaxSeats> onlineColours(int own, int seats);

}  // namespace match
