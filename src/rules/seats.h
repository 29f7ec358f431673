#pragma once
// Seat counts and the rotation between the game server's seats and the seats shown on this device.
#include <optional>

#include "rules/types.h"

namespace rules {

inline constexpr int kMaxSeats = 6;

/// Seats on a Ludo board for a raw player count: two and three players use the four-seat board, and so
/// does any count outside 2 to 6.
constexpr int ludoBoardSeats(int rawCount) {
    return rawCount == 5 || rawCount == 6 ? rawCount : 4;
}

/// The local seat of server seat `seat` in a room of `seats`, the own server seat being `own` (the local
/// player is always local seat 0). Nothing for a seat outside the room.
std::optional<LocalSeat> toLocal(ServerSeat seat, ServerSeat own, int seats);
/// The server seat of local seat `seat`; nothing for a seat outside the room.
std::optional<ServerSeat> toServer(LocalSeat seat, ServerSeat own, int seats);
/// A Ludo ring square of the server's frame in the local frame: the ring turns with the seats, 13 squares
/// to a seat. Squares outside the ring come back unchanged.
int ringSquareToLocal(int square, ServerSeat own, int seats);

}  // namespace rules
