#pragma once
// The player's level, earned by wins in both games.

namespace rules {

struct Level {
    int number = 1;         ///< 1 to 101
    double progress = 0.0;  ///< share of the current level's wins already won, 0 up to below 1
    friend constexpr bool operator==(const Level&, const Level&) = default;
};

inline constexpr int kTopLevel = 101;

/// Wins needed in all to reach `level`: level n lasts n + 4 wins, so level 2 needs 5, level 3 needs 11
/// and the top level 5,450.
constexpr long long winsToReach(int level) {
    return static_cast<long long>(level - 1) * (level + 8) / 2;
}

/// The level of a player with `wins` wins. The top level is not left again: every total from 5,450 on
/// stays there with an empty bar.
Level levelForWins(long long wins);

}  // namespace rules
