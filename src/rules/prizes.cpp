/*
 * Looks up prizes by the column of the entry amount, which `entryIndex` finds by exact match, so
 * an amount between two entries counts as off the table.
 */
#include "rules/prizes.h"

#include <algorithm>

namespace rules {
namespace {

// By entry column: a random room of two players, and of four.
constexpr std::array<std::array<int, 5>, 2> kOnlinePrizes{{
    {950, 3800, 19000, 190000, 1900000},
    {1400, 5600, 28000, 280000, 2800000},
}};

// By human seats 0 to 4, then by entry column.
constexpr std::array<std::array<int, 5>, 5> kFriendsPrizes{{
    {950, 3800, 19000, 190000, 1900000},
    {950, 3800, 19000, 190000, 1900000},
    {1400, 5600, 28000, 280000, 2800000},
    {1875, 7500, 37500, 375000, 3750000},
    {2350, 9400, 47000, 470000, 4700000},
}};

// Draw 1 is a valid draw worth 0, so a result of 0 does not tell it from a draw out of range.
constexpr std::array<int, 8> kWheelPrizes{0, 500, 3000, 1000, 2000, 100, 250, 5000};

}  // namespace

std::optional<int> entryIndex(int entry) {
    const auto* found = std::find(kEntryAmounts.begin(), kEntryAmounts.end(), entry);
    if (found == kEntryAmounts.end()) return std::nullopt;
    return static_cast<int>(found - kEntryAmounts.begin());
}

std::optional<int> steppedEntry(int entry, bool up) {
    const auto index = entryIndex(entry);
    if (!index) return std::nullopt;
    const int next = *index + (up ? 1 : -1);
    if (next < 0 || next >= static_cast<int>(kEntryAmounts.size())) return std::nullopt;
    return kEntryAmounts[static_cast<std::size_t>(next)];
}

int onlinePrize(int entry, int roomPlayers) {
    const auto index = entryIndex(entry);
    if (!index) return 0;
    // Three players share the row of four; any count of two or less uses the first row.
    return kOnlinePrizes[roomPlayers > 2 ? 1 : 0][static_cast<std::size_t>(*index)];
}

int friendsPrize(int entry, int humanSeats) {
    const auto index = entryIndex(entry);
    if (!index) return 0;
    const int lastRow = static_cast<int>(kFriendsPrizes.size()) - 1;
    const int row = std::clamp(humanSeats, 0, lastRow);
    // Counts the humans past four, at most two. For an entry of 2000 and six humans, the last
    // row's 9400 grows by 2 * 2000 / 100 * 95 = 3800 to 13200. Dividing first loses nothing,
    // because the entry amounts are multiples of 100.
    const int beyond = std::clamp(humanSeats, lastRow, 6) - lastRow;
    return kFriendsPrizes[static_cast<std::size_t>(row)][static_cast<std::size_t>(*index)] +
           beyond * entry / 100 * 95;
}

int wheelPrize(int draw) {
    if (draw < 1 || draw > static_cast<int>(kWheelPrizes.size())) return 0;
    return kWheelPrizes[static_cast<std::size_t>(draw - 1)];
}

}  // namespace rules
