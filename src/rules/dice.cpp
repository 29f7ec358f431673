/*
 * Rolls one seat's die with one to three draws; a seeded replay depends on their number and order.
 */
#include "rules/dice.h"

namespace rules {

int rollFairDie(RollHistory& history, bool waitingToEnter, const EntryRule& entry, Rng& rng) {
    int face = rng.between(1, 6);
    // The initial zeros match no face, so a seat's first roll is never redrawn.
    if (face == history.previous || face == history.last) face = rng.between(1, 5);
    if (waitingToEnter && !entry.releases(face)) {
        ++history.missedEntries;
        if (history.missedEntries >= rng.between(3, 6)) {
            face = entry.helpFace;
            history.missedEntries = 0;
        }
    } else {
        history.missedEntries = 0;
    }
    history.previous = history.last;
    history.last = face;
    return face;
}

}  // namespace rules
