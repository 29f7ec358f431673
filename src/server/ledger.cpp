/*
 * Turns a room's events into bookings and names the account columns they count in; nothing here
 * keeps state or writes.
 */
#include "server/ledger.h"

#include "rules/prizes.h"

namespace server {

Tally tallyOf(protocol::Game game, bool friends) {
    if (game == protocol::Game::Ludo) return friends ? Tally::LudoFriends : Tally::LudoRandom;
    return friends ? Tally::SnakesFriends : Tally::SnakesRandom;
}

std::string_view playedColumn(Tally tally) {
    switch (tally) {
        case Tally::LudoRandom:
            return "omppg";
        case Tally::LudoFriends:
            return "vfpg";
        case Tally::SnakesRandom:
            return "somppg";
        case Tally::SnakesFriends:
            return "svfpg";
    }
    // Reached only by a value outside the enum; the switch has no default, so compilers can warn
    // about an unhandled tally.
    return "omppg";
}

std::string_view wonColumn(Tally tally) {
    switch (tally) {
        case Tally::LudoRandom:
            return "ompw";
        case Tally::LudoFriends:
            return "vfw";
        case Tally::SnakesRandom:
            return "sompw";
        case Tally::SnakesFriends:
            return "svfw";
    }
    return "ompw";
}

// An entry of 100 gives coin -100 and one game played; the negative coin makes the store treat it
// as a payment.
Booking entryBooking(Tally tally, int entry) {
    return Booking{tally, -entry, 1, 0};
}

// Undoes `entryBooking` exactly, the played game included.
Booking refundBooking(Tally tally, int entry) {
    return Booking{tally, entry, -1, 0};
}

// With entry 100 and prize 300 among four, place 0 books 300, place 1 books 100, both with a win;
// places 2 and 3 book nothing.
Booking placeBooking(Tally tally, int place, int players, int prize, int entry) {
    if (place == 0) return Booking{tally, prize, 0, 1};
    if (place == 1 && players != 2) return Booking{tally, entry, 0, 1};
    return Booking{tally, 0, 0, 0};
}

int roomPrize(bool friends, int entry, int roomSize, int people) {
    return friends ? rules::friendsPrize(entry, people) : rules::onlinePrize(entry, roomSize);
}

}  // namespace server
