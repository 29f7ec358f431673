#pragma once
// What both lobbies do before an online game: the check that the server is really there, the coin check,
// and the hand-off into a random room, a new friends room or a join by code. A paid new room never meets
// the old one: each hand-off clears what a saved room or a rejoin check left behind.
#include <optional>
#include <string>

#include "lobby/match_start.h"
#include "protocol/values.h"
#include "rules/types.h"

namespace lobby {

/// Where the two games' online hand-offs differ.
struct OnlineGame {
    protocol::Game game = protocol::Game::Ludo;
    const char* randomPlaysKey = "totalPlayVsOMP";  ///< random rooms started
    const char* friendsPlaysKey = "totalPlayVsF";   ///< friends rooms created
    /// The seats a random room writes; the others keep their kinds.
    int seatsWritten = rules::kMaxSeats;
};
inline constexpr OnlineGame kLudoOnline{};
inline constexpr OnlineGame kSnakesOnline{protocol::Game::Snakes, "StotalPlayVsOMP", "StotalPlayVsF", 4};

/// A random room of `players`, or a friends room on a board of `players` seats.
struct RoomChoice {
    int players = 2;
    int entry = 500;
    int prize = 0;  ///< shown for a random room; a friends room's comes with its start
    /// Ludo only; nothing leaves the shared rule mode alone.
    std::optional<RuleMode> rule;
};

/// The server can be asked: the player is online and the connection is open. A stored "isOnline" alone is
/// not enough, since a request on a closed connection is dropped.
bool serverReachable();
/// Starts the connectivity probe; its answer connects or shows the no-network notice.
void probeNetwork();
/// The stored balance covers `entry` (exactly the entry will do).
bool coinsCover(int entry);

/// Human seats 0..players-1; two players sit face to face (seats 0 and 2). `players` is clamped to 2..6.
SeatPlan onlineSeats(int players);

/// Pays the entry and writes everything a random room's match reads: counts the game, the seats, entry
/// and prize, the rule mode; forgets the saved room and clears the room flags a rejoin check set.
void storeRandomRoom(const OnlineGame& game, const RoomChoice& choice);
/// Pays the entry and writes a new friends room of `choice.players` seats, created here.
void storeFriendsRoom(const OnlineGame& game, const RoomChoice& choice);
/// Codes have six digits at least.
inline constexpr std::size_t kRoomCodeLength = 6;

}  // namespace lobby
