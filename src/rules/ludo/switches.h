#pragma once
// The stored rule switches of Ludo and the value that always brings a token out.
#include <array>

#include "rules/dice.h"

namespace rules::ludo {

/// A penalty sends a token of the seat back to its yard instead of the move, and the seat rolls again.
struct Switches {
    bool sixRollsAgain = true;            ///< a 6 gives another roll
    bool sixReleases = false;             ///< a 6 lets a yard token enter
    bool tripleRollPenalty = false;       ///< third equal roll in a row: penalty
    bool tripleSameTokenPenalty = false;  ///< third equal roll in a row moving one token: penalty
    /// A third 6 in a row lets a yard token enter, and any third equal roll in a row rolls again.
    bool thirdSixReleases = false;
    bool captureRollsAgain = true;  ///< a capture gives another roll
    bool homeRollsAgain = true;     ///< a token reaching home gives another roll
    int releaseValue = 6;           ///< always lets a yard token enter and always gives another roll

    /// From the nine stored switches (the third and the ninth change nothing) and the stored release
    /// value; a release value outside 1 to 6 gives 6.
    static Switches fromStored(const std::array<bool, 9>& gameRule, int releaseValue);

    constexpr bool releases(int face) const { return face == releaseValue || (face == 6 && sixReleases); }
    /// Rolls another time whatever the move does.
    constexpr bool rollsAgain(int face) const { return face == releaseValue || (face == 6 && sixRollsAgain); }
    /// The die's entry help gives the release value, which always lets a token in.
    EntryRule entryRule() const;

    friend constexpr bool operator==(const Switches&, const Switches&) = default;
};

}  // namespace rules::ludo
