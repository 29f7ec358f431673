/*
 * Rotates seats and ring squares between the two frames by adding or subtracting the own seat.
 */
#include "rules/seats.h"

namespace rules {
namespace {

constexpr int wrap(int value, int modulus) {
    // The remainder of a negative number is negative in C++, hence the second step: seat 1 seen
    // from seat 3 of 4 is -2, which becomes 2.
    return ((value % modulus) + modulus) % modulus;
}

}  // namespace

std::optional<LocalSeat> toLocal(ServerSeat seat, ServerSeat own, int seats) {
    if (seats <= 0 || seat.value < 0 || seat.value >= seats) return std::nullopt;
    return LocalSeat{wrap(seat.value - own.value, seats)};
}

std::optional<ServerSeat> toServer(LocalSeat seat, ServerSeat own, int seats) {
    if (seats <= 0 || seat.value < 0 || seat.value >= seats) return std::nullopt;
    return ServerSeat{wrap(seat.value + own.value, seats)};
}

int ringSquareToLocal(int square, ServerSeat own, int seats) {
    const int ring = 13 * seats;
    if (seats <= 0 || square < 0 || square >= ring) return square;
    return wrap(square - 13 * own.value, ring);
}

}  // namespace rules
