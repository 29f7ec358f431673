/*
 * Looks up seat colours in one fixed table and works out which colour numbers an online room's
 * seats show.
 */
#include "match/seat_colours.h"

#include <algorithm>
#include <array>

namespace match {
namespace {

// The position in the table is the colour number, so reordering the rows changes what existing
// numbers mean. The names are part of the picture file names.
constexpr std::array<SeatColour, kColours> kTable{{
    {"green", {4, 162, 75}, {163, 217, 187}},
    {"blue", {41, 176, 255}, {191, 251, 255}},
    {"red", {233, 27, 37}, {233, 175, 178}},
    {"yellow", {255, 224, 27}, {255, 246, 191}},
    {"purple", {182, 43, 254}, {232, 191, 254}},
    {"orange", {248, 146, 30}, {248, 219, 186}},
    {"black", {33, 33, 33}, {66, 66, 66}},
    {"Dblue", {112, 13, 255}, {206, 191, 255}},
    {"pink", {233, 27, 215}, {233, 175, 228}},
    {"Lblue", {27, 247, 255}, {191, 254, 255}},
    {"Dorange", {254, 96, 43}, {254, 207, 191}},
    {"Lgreen", {30, 248, 175}, {186, 248, 227}},
}};

}  // namespace

const SeatColour& seatColour(int number) {
    return kTable[number >= 0 && number < kColours ? static_cast<std::size_t>(number) : 0];
}

std::string tokenPicture(int number) {
    return std::string("c_") + seatColour(number).name + ".png";
}

std::array<int, rules::kMaxSeats> onlineColours(int own, int seats) {
    std::array<int, rules::kMaxSeats> colours{};
    // At least 1, so that the remainder below never divides by zero.
    const int n = std::clamp(seats, 1, rules::kMaxSeats);
    for (int s = 0; s < rules::kMaxSeats; ++s) {
        // With own 2 in a room of four, seats 0 to 3 get 2, 3, 0, 1.
        colours[static_cast<std::size_t>(s)] = s < n ? (std::max(own, 0) + s) % n : s;
    }
    return colours;
}

}  // namespace match
