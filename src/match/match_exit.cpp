#include "match/match_exit.h"

#include "match/game_keys.h"
#include "match/match_host.h"
#include "match/match_ledger.h"
#include "services/game_utils.h"
#include "services/user_data.h"

namespace match {

void leaveMatch(MatchHost& host, int openMode) {
    if (host.playMode() == GameMode::Online) host.server().leaveGame();
    UserData::get()->setIntegerForKey("openMode", openMode);
    GameUtils::get()->createScene(static_cast<int>(gameKeys(host.game()).lobby), 0, 0);
}

void leaveFriendsRoom(MatchHost& host, MatchLedger& ledger) {
    if (!ledger.refundEntry(true)) return;
    if (!host.server().leaveFriendsRoom()) {
        // The server still counts the seat as taken: a saved room would let the player rejoin and be refunded
        // again.
        UserData::get()->setBoolForKey("ReJoin", false);
        UserData::get()->setStringForKey("roomID", " ");
    }
    UserData::get()->setIntegerForKey("openMode", kNoOpenMode);
    GameUtils::get()->createScene(static_cast<int>(gameKeys(host.game()).lobby), 0, 0);
}

}  // namespace match
