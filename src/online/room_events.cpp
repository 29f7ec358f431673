// The rejoin check and the friends rooms: whether the stored room still exists, the answer to a join by
// code, the friends match's start, and a player leaving the waiting room.
#include <spdlog/spdlog.h>

#include <algorithm>

#include "online/core_context.h"
#include "online/match_context.h"
#include "online/socket_utils.h"
#include "protocol/events.h"
#include "rules/prizes.h"
#include "services/game_utils.h"
#include "services/scene_id.h"
#include "services/user_data.h"

using online_match::accepted;

namespace {

UserData& data() {
    return *UserData::get();
}

/// A friends room code has six characters; a random room's id is longer.
constexpr std::size_t kFriendsCodeLength = 6;

/// Friends rooms seat four to six in Ludo and up to four in Snakes & Ladders.
bool friendsRoomFits(int seats, protocol::Game game) {
    return game == protocol::Game::Ludo ? seats >= 4 && seats <= rules::kMaxSeats
                                        : seats >= protocol::kMinRoomSize && seats <= 4;
}

/// The joiner's seats: the room's are human, the rest empty.
void storeJoinedSeats(int roomSeats) {
    for (int i = 0; i < rules::kMaxSeats; ++i) {
        online_match::storeSeatKind(rules::LocalSeat{i}, i < roomSeats ? SeatType::Human : SeatType::Empty);
    }
}

}  // namespace

void SocketUtils::isRoomAvilable(const std::string& text) {
    if (!online_match::isOnline()) return;
    const auto check = protocol::readRoomCheck(text);  // never refused
    using Answer = protocol::RoomCheck::Answer;
    const Answer answer = check->answer;
    GameUtils& game = *GameUtils::get();
    const bool inLudoLobby = game.curScene == static_cast<int>(SceneId::LudoLobby);
    LobbyView* lobby = inLudoLobby ? online_core::shownLobby() : nullptr;
    spdlog::debug("room check answered {}", static_cast<int>(answer));
    switch (answer) {
        case Answer::LudoWaiting:
        case Answer::SnakesWaiting:
            if (lobby) lobby->showRejoinPopup(answer == Answer::LudoWaiting);
            game.isPWF = true;
            // The room's creator sits on seat 0; anyone else joined it by code.
            game.isPWFJoiner = data().getIntegerForKey("myNo", 0) != 0;
            game.isRejoinInGame = false;
            isVsF = false;
            return;
        case Answer::LudoRunning:
        case Answer::SnakesRunning:
            if (lobby) lobby->showRejoinPopup(answer == Answer::LudoRunning);
            game.isPWF = data().getStringForKey("roomID", "").size() <= kFriendsCodeLength;
            game.isRejoinInGame = true;
            isVsF = true;
            return;
        case Answer::Gone:
            if (lobby) lobby->hideRejoinPopup();
            forgetRoom();
            return;
    }
}

void SocketUtils::roomNotFound(const std::string& text) {
    if (!online_match::isOnline()) return;
    const auto answer = accepted(protocol::readJoinAnswer(text), protocol::event::kJoinAnswer);
    if (!answer) return;
    GameUtils& game = *GameUtils::get();
    LobbyView* lobby = online_core::shownLobby();
    if (!answer->accepted()) {
        pendingJoin_.reset();
        spdlog::debug("join refused: {}", answer->msg);
        if (lobby) lobby->joinRefused(answer->msg);
        game.isPWF = false;
        game.isRejoinInGame = false;
        return;
    }
    // A seat is paid for and a match started only for the player who asked from a lobby and is still in
    // one: not on the start-up screens, in a match or in the board editor, which the new match would end
    // without their own way out. A lobby also writes the default board that a Snakes & Ladders match reads.
    if (!pendingJoin_ || !lobby) {
        spdlog::warn("\"RNF\" ignored: {}",
                     pendingJoin_ ? "the player left the lobbies" : "no join was asked");
        pendingJoin_.reset();
        return;
    }
    // The join that asked decides the game, not the lobby that happens to be on screen now.
    const protocol::Game joined = *pendingJoin_;
    if (!friendsRoomFits(answer->RS, joined)) {
        spdlog::warn("\"RNF\" ignored: a room of {} seats", answer->RS);
        return;
    }
    pendingJoin_.reset();
    game.isPWFJoiner = true;
    game.isPWF = true;
    game.isRejoinInGame = false;
    isVsF = false;
    data().setBoolForKey("ReJoin", false);
    storeJoinedSeats(answer->RS);
    data().setStringForKey("entryAmount", std::to_string(answer->BV));
    data().setIntegerForKey("pwfTotalPlayer", std::max(0, answer->RS - 4));
    online_core::addToStored("Coin", -static_cast<long long>(answer->BV));  // the server judged the balance
    if (joined == protocol::Game::Ludo) {
        online_core::addToStored("totalPlayVsF", 1);
        game.ruleMode = static_cast<int>(answer->LT);
        game.createScene(static_cast<int>(SceneId::LudoMatch), static_cast<int>(GameMode::Online), 0);
        return;
    }
    online_core::addToStored("StotalPlayVsF", 1);
    lobby->startJoinedSnakesMatch();
}

void SocketUtils::vsFGameStart(const std::string& text) {
    if (!online_match::isOnline()) return;
    const auto start = accepted(protocol::readFriendGameStart(text), protocol::event::kFriendGameStart);
    if (!start) return;
    GameUtils& game = *GameUtils::get();
    game.isRejoinInGame = false;
    MatchView* match = online_match::onlineMatch();
    if (!match) {
        game.playSFX("ludo_start.mp3");
        return;
    }
    const int seats = online_match::seatsOf(*match);
    const rules::ServerSeat own = online_match::ownSeat();
    if (own.value < 0 || own.value >= seats) {
        spdlog::warn("\"vFGS\" ignored: own seat {} is not in the room", own.value);
        return;
    }
    int humans = 0;
    for (int k = 0; k < seats; ++k) {
        const SeatType kind = start->playMode[static_cast<std::size_t>(k)];
        humans += kind == SeatType::Human ? 1 : 0;
        online_match::storeSeatKind(*rules::toLocal(rules::ServerSeat{k}, own, seats), kind);
    }
    data().setStringForKey("winAmount",
                           std::to_string(rules::friendsPrize(online_core::storedEntry(), humans)));
    OnlineStart shown;
    for (int j = 0; j < seats; ++j) {
        const auto local = rules::LocalSeat{j};
        const auto i = static_cast<std::size_t>(j);
        shown.human[i] = game.seatType(j) == SeatType::Human;
        const rules::ServerSeat server = *rules::toServer(local, own, seats);
        const protocol::Avatar stored{
            data().getStringForKey(online_match::numberedKey("opPic", server.value + 1).c_str(), "1")};
        if (shown.human[i] && stored.isLink()) shown.picture[i] = online_match::seatPictureFile(local);
    }
    match->onlineGameStart(shown);
}

void SocketUtils::thisPlayerLeaveGame(const std::string& text) {
    if (!online_match::isOnline()) return;
    const auto left = accepted(protocol::readPlayerLeft(text), protocol::event::kPlayerLeft);
    MatchView* match = online_match::onlineMatch();
    // Only a friends room waits with slots and a START; a random room's waiting room has neither.
    if (!left || !match || match->waitingSlots() == 0) return;
    // Only the host, on seat 0, may start.
    if (data().getIntegerForKey("myNo", -1) == 0) match->setStartEnabled(left->BS);
    if (!left->id.empty()) match->freeWaitingSlot(left->id);
}
