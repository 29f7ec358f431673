#pragma once
// The coins and online counters that a room books, from the same tables and at the same moments as the
// client's own books: the entry when a seat is taken, the refund when a friends room is left or
// dismissed before its start, and the prize by place once the place is decided.
#include <cstdint>
#include <string_view>

#include "protocol/values.h"

namespace server {

/// The pair of counters (games played, games won) that a room's matches count in.
enum class Tally : std::uint8_t { LudoRandom, LudoFriends, SnakesRandom, SnakesFriends };
Tally tallyOf(protocol::Game game, bool friends);
/// The account columns of the tally: games played and games won.
std::string_view playedColumn(Tally tally);
std::string_view wonColumn(Tally tally);

/// A change to one account's balance and to the counters of one tally.
struct Booking {
    Tally tally = Tally::LudoRandom;
    int coin = 0;
    int played = 0;
    int won = 0;
    bool empty() const { return coin == 0 && played == 0 && won == 0; }
    friend bool operator==(const Booking&, const Booking&) = default;
};

/// A booking's effect on the entry kept for a running match.
enum class StakeChange : std::uint8_t { None, Open, Close };

Booking entryBooking(Tally tally, int entry);
Booking refundBooking(Tally tally, int entry);
/// What the result books for `place` (0 first) among `players` seats in play: the prize and a win for
/// the first, the entry back and a win for the second unless only two were in play, nothing below.
Booking placeBooking(Tally tally, int place, int players, int prize, int entry);
/// The prize that the client shows for the room: a random room's by its size, a friends room's by the
/// people seated when it started.
int roomPrize(bool friends, int entry, int roomSize, int people);

}  // namespace server
