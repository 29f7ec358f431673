/*
 * Turns a win total into a level by climbing the thresholds from level 1.
 */
#include "rules/levels.h"

namespace rules {

Level levelForWins(long long wins) {
    if (wins <= 0) return {};
    if (wins >= winsToReach(kTopLevel)) return {kTopLevel, 0.0};
    int level = 1;
    while (winsToReach(level + 1) <= wins) ++level;
    const auto done = static_cast<double>(wins - winsToReach(level));
    // With 8 wins, level 2 began at 5 and lasts 6, so progress is 3 / 6 = 0.5.
    return {level, done / static_cast<double>(level + 4)};
}

}  // namespace rules
