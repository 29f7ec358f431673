#pragma once
// The fair die of a match played on the device: a seat that waits to bring a token in is helped, and a
// seat seldom repeats one of its last two values.
#include <cstdint>

#include "rules/random.h"

namespace rules {

/// What the die remembers of one seat.
struct RollHistory {
    int last = 0;           ///< the seat's last value, 0 before its first roll
    int previous = 0;       ///< the value before that
    int missedEntries = 0;  ///< rolls in a row that let nothing in while the seat was waiting to enter
    friend constexpr bool operator==(const RollHistory&, const RollHistory&) = default;
};

/// Which faces let a waiting token enter, and the face that the entry help gives.
struct EntryRule {
    std::uint8_t releasingFaces = 0;  ///< bit v set: face v lets a token in
    int helpFace = 6;                 ///< one of the releasing faces

    constexpr bool releases(int face) const {
        return face >= 1 && face <= 6 && (releasingFaces & (1u << face)) != 0;
    }
    static constexpr EntryRule single(int face) {
        return EntryRule{static_cast<std::uint8_t>(1u << face), face};
    }
};

/// One roll of a seat, drawn from `rng`, that updates `history`.
///
/// No repeat: a face equal to one of the seat's last two is drawn once more from 1 to 5 and then stands.
/// Entry help: while the seat waits to enter, every face that lets nothing in counts as a miss; once the
/// misses reach a fresh draw from 3 to 6 the face becomes the help face and the count starts again, so a
/// waiting seat enters at the latest on its sixth roll. Any other roll clears the count. The misses are
/// counted on the face that stands, and a help face follows two misses, so it never repeats either of
/// the last two faces.
int rollFairDie(RollHistory& history, bool waitingToEnter, const EntryRule& entry, Rng& rng);

}  // namespace rules
