#pragma once
// Entry amounts and prizes of the online rooms, and the prizes of the lucky wheel.
#include <array>
#include <optional>

namespace rules {

/// The entry amounts a player may choose, in coins, smallest first.
inline constexpr std::array<int, 5> kEntryAmounts{500, 2000, 10000, 100000, 1000000};

/// Where `entry` stands in the entry table; nothing when it is not one of the amounts.
std::optional<int> entryIndex(int entry);
/// The next amount up or down the table; nothing at either end or for an amount off the table.
std::optional<int> steppedEntry(int entry, bool up);

/// The prize shown for a random online room: two players or four; 0 for an entry off the table.
int onlinePrize(int entry, int roomPlayers);
/// The prize of a friends room by its human seats; 0 for an entry off the table. Beyond four humans the
/// table goes on by its last step, 95 % of the entry for each further seat.
int friendsPrize(int entry, int humanSeats);

/// Coins won on the lucky wheel for a draw of 1 to 8; 0 for anything else.
int wheelPrize(int draw);

}  // namespace rules
