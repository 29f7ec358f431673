// The account as the server keeps it: the own profile after the login, the coins and wins it credits,
// the latest app version and the leaderboard.
#include <spdlog/spdlog.h>

#include <algorithm>

#include "online/core_context.h"
#include "online/match_context.h"
#include "online/socket_utils.h"
#include "protocol/events.h"
#include "services/fb_utils.h"
#include "services/game_utils.h"
#include "services/scene_id.h"
#include "services/user_data.h"

using online_match::accepted;

namespace {

UserData& data() {
    return *UserData::get();
}

bool inScene(SceneId scene) {
    return GameUtils::get()->curScene == static_cast<int>(scene);
}

/// The avatar number to store: a picture link is the Facebook picture (1), and a number that names no
/// built-in avatar is avatar 1 too.
int storedAvatarNumber(const protocol::Avatar& pic) {
    return pic.isLink() ? 1 : online_match::builtInAvatar(pic.text);
}

void storeProfile(const protocol::MyInfo& me) {
    data().setStringForKey("myID", me.id);
    data().setStringForKey("PlayerName", me.name);
    data().setIntegerForKey("Coin", me.coin);
    const std::pair<const char*, int> counters[] = {
        {"vsCompWin", me.VCW},          {"totalPlayVsComp", me.VCPG},   {"vsOMPWin", me.OMPW},
        {"totalPlayVsOMP", me.OMPPG},   {"vsOVsFWin", me.VFW},          {"totalPlayVsF", me.VFPG},
        {"SvsCompWin", me.SVCW},        {"StotalPlayVsComp", me.SVCPG}, {"SvsOMPWin", me.SOMPW},
        {"StotalPlayVsOMP", me.SOMPPG}, {"SvsOVsFWin", me.SVFW},        {"StotalPlayVsF", me.SVFPG},
    };
    for (const auto& [key, value] : counters) data().setIntegerForKey(key, value);
    // Levels start at 1; 0 is a level the server did not give.
    data().setIntegerForKey("MyLvl", std::max(1, me.LvlNo));
    data().setIntegerForKey("Country", me.Country);
    data().setIntegerForKey("ProfileImgNo", storedAvatarNumber(me.pic));
}

}  // namespace

void SocketUtils::myInformation(const std::string& text) {
    if (!online_match::isOnline()) return;
    const auto me = accepted(protocol::readMyInfo(text), protocol::event::kMyInfo);
    if (!me) return;
    spdlog::debug("own profile: {} coins, level {}", me->coin, me->LvlNo);
    storeProfile(*me);
    if (data().getIntegerForKey("ProfileImgNo", 1) == 1 && FBUtils::get()->isLogin()) {
        data().setBoolForKey("isChangePic", true);
        FBUtils::get()->getPhoto();
    }
    GameUtils& game = *GameUtils::get();
    if (inScene(SceneId::SNLLobby)) {
        game.createScene(static_cast<int>(SceneId::SNLLobby), 0, 0);  // built anew with the new values
        return;
    }
    // A match only takes the values.
    if (inScene(SceneId::LudoMatch) || inScene(SceneId::SNLMatch)) return;
    data().setBoolForKey("isLogIn", true);
    data().setIntegerForKey("openMode", -1);
    // The board editor stays, so that a half-built board is not lost; its way out leads to a lobby anyway.
    // The splash keeps its full time and its own way out, which "isLogIn" now points at the Ludo lobby.
    if (inScene(SceneId::BoardEditor) || inScene(SceneId::Splash)) return;
    game.createScene(static_cast<int>(SceneId::LudoLobby), 0, 0);
}

void SocketUtils::winCoinUpdate(const std::string& text) {
    if (!online_match::isOnline()) return;
    const auto credit = accepted(protocol::readWinCoinUpdate(text), protocol::event::kWinCoinUpdate);
    if (!credit) return;
    online_core::addToStored("Coin", credit->coin);
    online_core::addToStored("vsOVsFWin", credit->vsF);
    online_core::addToStored("vsOMPWin", credit->vsOMP);
    online_core::addToStored("SvsOVsFWin", credit->SvsF);
    online_core::addToStored("SvsOMPWin", credit->SvsOMP);
    for (const SceneId lobby : {SceneId::LudoLobby, SceneId::SNLLobby}) {
        if (inScene(lobby)) GameUtils::get()->createScene(static_cast<int>(lobby), 0, 0);
    }
}

// NOLINTNEXTLINE(readability-make-member-function-const): an event handler, of the table's type
void SocketUtils::appLatestVersion(const std::string& text) {
    if (!isConnected()) return;
    const auto latest = accepted(protocol::readLatestVersion(text), protocol::event::kLatestVersion);
    if (!latest) return;
    GameUtils::get()->latestVersion = latest->version;
    spdlog::debug("latest app version {}", latest->version);
    if (LobbyView* lobby = online_core::shownLobby()) lobby->latestVersionKnown();
}

void SocketUtils::leaderBoardData(const std::string& text) {
    const auto board = accepted(protocol::readLeaderBoard(text), protocol::event::kLeaderBoard);
    if (!board || !board->data) return;
    LobbyView* lobby = online_core::shownLobby();
    if (!lobby) return;
    std::vector<LeaderboardRow> rows;
    rows.reserve(board->data->size());
    for (const auto& row : *board->data) rows.push_back({row.PlayerName, row.wGame});
    lobby->showLeaderboard(rows);
}
