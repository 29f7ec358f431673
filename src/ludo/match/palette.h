#pragma once
// The seat colours as the Ludo match names them.
#include "match/seat_colours.h"

namespace ludo {

using match::kColours;
using match::SeatColour;
using match::seatColour;
using match::tokenPicture;

}  // namespace ludo
