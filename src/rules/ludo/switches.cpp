/*
 * Turns the stored flags into named switches, and those into the set of faces the die's entry help
 * works with.
 */
#include "rules/ludo/switches.h"

namespace rules::ludo {

Switches Switches::fromStored(const std::array<bool, 9>& gameRule, int releaseValue) {
    Switches s;
    s.sixRollsAgain = gameRule[0];
    s.sixReleases = gameRule[1];
    s.tripleRollPenalty = gameRule[3];
    s.tripleSameTokenPenalty = gameRule[4];
    s.thirdSixReleases = gameRule[5];
    s.captureRollsAgain = gameRule[6];
    s.homeRollsAgain = gameRule[7];
    s.releaseValue = releaseValue >= 1 && releaseValue <= 6 ? releaseValue : 6;
    return s;
}

EntryRule Switches::entryRule() const {
    EntryRule rule = EntryRule::single(releaseValue);
    // Bit 6 stands for face 6, so a release value of 3 with `sixReleases` gives the faces 3 and 6.
    if (sixReleases) rule.releasingFaces = static_cast<std::uint8_t>(rule.releasingFaces | (1u << 6));
    return rule;
}

}  // namespace rules::ludo
