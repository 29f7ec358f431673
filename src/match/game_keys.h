#pragma once
// What differs between the two games around a match: the lobby that every exit returns to and the
// persisted statistics keys that the result and the refunds book.
#include "match/match_host.h"

namespace match {

struct GameKeys {
    SceneId lobby;
    const char* computerWins;   ///< wins against the computer
    const char* computerPlays;  ///< games against the computer, as reported with a win
    const char* randomWins;     ///< wins in a random online match
    const char* randomPlays;    ///< random online matches entered; an entry refunded takes one back
    const char* friendsWins;    ///< wins in a friends room
    const char* friendsPlays;   ///< friends rooms entered; an entry refunded takes one back
};

const GameKeys& gameKeys(Game game);

}  // namespace match
