// The events that drive an online match on screen: each is read and checked whole, its seats turned
// into local seats, and handed to the match in one call; the widget work is the match's.
#include <spdlog/spdlog.h>

#include "online/core_context.h"
#include "online/match_context.h"
#include "online/socket_utils.h"
#include "protocol/events.h"
#include "rules/prizes.h"
#include "services/game_utils.h"
#include "services/scene_id.h"
#include "services/user_data.h"

using namespace online_match;

namespace {

UserData& data() {
    return *UserData::get();
}

/// A room of three players sits on the four-seat board with server seat 3 left empty.
void applyThreePlayerRule(int seats) {
    // Other board sizes, and any count of humans but three, keep their seat kinds.
    if (seats != 4) return;
    int humans = 0;
    for (int i = 0; i < seats; ++i) humans += GameUtils::get()->seatType(i) == SeatType::Human ? 1 : 0;
    if (humans != 3) return;
    for (int s = 0; s < seats; ++s) {
        // The loop runs over server seats, because the empty one is fixed in the server's
        // numbering; where it lies on this device depends on the own seat. Seat kinds are stored
        // by local seat, hence the mapping.
        if (const auto local = localSeat(rules::ServerSeat{s}, seats)) {
            storeSeatKind(*local, s < 3 ? SeatType::Human : SeatType::Empty);
        }
    }
}

/// Whether the match on screen is the one to hand `seat` to, as a local seat of its board.
std::optional<rules::LocalSeat> seatOnBoard(const MatchView& match, rules::ServerSeat seat,
                                            std::string_view event) {
    // The limit is the board of the match given, so server seat 4 can pass on a five-seat Ludo
    // board but is refused on a four-seat one.
    const auto local = localSeat(seat, seatsOf(match));
    if (!local) spdlog::warn("\"{}\" ignored: seat {} is not in the room", event, seat.value);
    return local;
}

}  // namespace

// Ties each event name to its handler. Registration needs no match on screen, since the handlers
// below look for a fitting one themselves each time an event arrives.
void SocketUtils::registerMatchEvents() {
    namespace ev = protocol::event;
    on(ev::kRoomName, &SocketUtils::roomName);
    on(ev::kGameStart, &SocketUtils::gameStart);
    on(ev::kDicePoint, &SocketUtils::dicePoint);
    on(ev::kCurrentPlayer, &SocketUtils::setCurPlayerTurn);
    on(ev::kMovableCoins, &SocketUtils::checkCoinMovePosibleRunAction);
    on(ev::kCoinMove, &SocketUtils::serverCoinTouch);
    on(ev::kPlayerWin, &SocketUtils::playerWin);
    on(ev::kOtherPlayers, &SocketUtils::otherPlayerInformation);
    on(ev::kUserInfo, &SocketUtils::userInformation);
    on(ev::kGameInfo, &SocketUtils::gameInformation);
    on(ev::kFriendRoomBack, &SocketUtils::vsFReconnect);
    on(ev::kRoomDeleted, &SocketUtils::RoomDelete);
    on(ev::kSnakesMove, &SocketUtils::SNLCoinMove);
    on(ev::kReceiveMessage, &SocketUtils::reciveMsg);
    on(ev::kGameFinish, &SocketUtils::gameIsFinish);
    on(ev::kSetAuto, &SocketUtils::setAutoPlayer);
}

void SocketUtils::roomName(const std::string& text) {
    MatchView* match = onlineMatch();
    if (!isOnline() || !match) return;
    const auto room = accepted(protocol::readRoomName(text), protocol::event::kRoomName);
    if (!room) return;
    // Checked before anything is stored: an own seat of 4 on a four-seat board would make
    // localSeat() refuse every later seat. On refusal the earlier "myNo" and "roomID" stay as they
    // were.
    if (room->myNo.value >= seatsOf(*match)) {
        spdlog::warn("\"roomName\" ignored: own seat {} is not on the board", room->myNo.value);
        return;
    }
    // Stored before createPlayer(), because ownSeat() and with it the whole seat mapping read this
    // value.
    data().setIntegerForKey("myNo", room->myNo.value);
    data().setStringForKey("roomID", room->rID);
    if (GameUtils::get()->isPWF) match->showRoomCode(room->rID);
    match->createPlayer();
}

void SocketUtils::otherPlayerInformation(const std::string& text) {
    if (!isOnline() || !onlineMatch()) return;
    const auto players = accepted(protocol::readOtherPlayers(text), protocol::event::kOtherPlayers);
    if (!players) return;
    // Every slot is written whatever the board's size, so no id from an earlier room stays behind.
    // Keys count from 1: the first id goes to "opID1".
    for (int k = 0; k < rules::kMaxSeats; ++k) {
        data().setStringForKey(numberedKey("opID", k + 1).c_str(), players->ids[static_cast<std::size_t>(k)]);
    }
    for (const std::string& id : players->ids) {
        // The connection is tested again before each request. Ids that are skipped have already
        // been stored by the loop above.
        if (isConnected()) getUserInfo(id);
    }
}

void SocketUtils::gameStart(const std::string& text) {
    MatchView* match = onlineMatch();
    if (!isOnline() || !protocol::isTrue(text) || !match) return;
    const int seats = seatsOf(*match);
    // Must come before the loop, which reads the seat kinds that this may rewrite; otherwise the
    // wrong seats could be marked human.
    applyThreePlayerRule(seats);
    OnlineStart start;
    int humans = 0;
    for (int i = 0; i < seats; ++i) {
        const rules::LocalSeat seat{i};
        if (GameUtils::get()->seatType(i) != SeatType::Human) continue;
        start.human[static_cast<std::size_t>(i)] = true;
        ++humans;
        // Only the four-seat board shows downloaded pictures; each is the one of the seat it belongs to.
        const auto server = rules::toServer(seat, ownSeat(), seats);
        // Two numberings meet here: "opPic" keys follow the server seat, counted from 1, while the
        // picture file and `start` follow the local seat. Server seat 2 is looked up as "opPic3"
        // even when it sits at another local place.
        if (seats != 4 || !server) continue;
        const protocol::Avatar stored{
            data().getStringForKey(numberedKey("opPic", server->value + 1).c_str(), "")};
        // Stays empty when a link is stored but its picture file is not there.
        if (stored.isLink()) start.picture[static_cast<std::size_t>(i)] = seatPictureFile(seat);
    }
    match->onlineGameStart(start);
    // The prize depends on how many people really play, so it uses the humans counted above, not
    // the board's seats. It is kept as decimal text, like the entry amount it is worked out from.
    if (GameUtils::get()->isPWF) {
        data().setStringForKey("winAmount",
                               std::to_string(rules::friendsPrize(online_core::storedEntry(), humans)));
    }
}

void SocketUtils::dicePoint(const std::string& text) {
    MatchView* match = onlineMatch();
    if (!isOnline() || !match) return;
    const auto dice = accepted(protocol::readDicePoint(text), protocol::event::kDicePoint);
    if (!dice) return;
    match->resetTurnRing();
    match->onlineDiceTouchCall(dice->value);
}

void SocketUtils::setCurPlayerTurn(const std::string& text) {
    MatchView* match = onlineMatch();
    if (!isOnline() || !match) return;
    const auto turn = accepted(protocol::readCurrentPlayer(text), protocol::event::kCurrentPlayer);
    if (!turn) return;
    const auto seat = seatOnBoard(*match, turn->seat, protocol::event::kCurrentPlayer);
    if (!seat) return;
    // The dice is only ever enabled here; the match disables it when the roll is sent.
    if (seat->value == 0) match->onlineSetDiceEnabled(true);
    // Done for every seat, the own one included. For another player's turn this handler leaves the
    // dice's enabled state alone and only updates the ring and the colour.
    match->resetTurnRing();
    match->onlineSetDiceColor(*seat);
}

void SocketUtils::checkCoinMovePosibleRunAction(const std::string& text) {
    MatchView* match = onlineLudoMatch();
    if (!isOnline() || !match) return;
    const auto coins = accepted(protocol::readMovableCoins(text), protocol::event::kMovableCoins);
    if (!coins) return;
    // The choice of coins is offered only while the match has local seat 0, the player's own, on
    // turn, so the turn event has to be handled first. The ring starts for any player.
    if (match->currentTurnSeat() == rules::LocalSeat{0}) match->onlineCheckCoinMovePosiblity(coins->movable);
    match->onlineStartTurnRing();
}

void SocketUtils::serverCoinTouch(const std::string& text) {
    MatchView* match = onlineLudoMatch();
    if (!isOnline() || !match) return;
    const auto move = accepted(protocol::readCoinMove(text), protocol::event::kCoinMove);
    if (!move) return;
    // The server names the mover by its own seat number, which has to be turned into a local seat
    // before the match may use it; the coin number is passed on as read.
    const auto seat = seatOnBoard(*match, move->pNo, protocol::event::kCoinMove);
    if (!seat) return;
    match->onlinePlayerCoinTouch(*seat, move->pCNo);
    match->resetTurnRing();
}

void SocketUtils::playerWin(const std::string& text) {
    MatchView* match = onlineMatch();
    if (!isOnline() || !match) return;
    const auto win = accepted(protocol::readPlayerWin(text), protocol::event::kPlayerWin);
    if (!win) return;
    const auto seat = seatOnBoard(*match, win->pNo, protocol::event::kPlayerWin);
    if (!seat) return;
    // Places count from 0, so a four-seat board takes 0 to 3.
    if (win->pwNo >= seatsOf(*match)) {
        spdlog::warn("\"PW\" ignored: place {} is not in the room", win->pwNo);
        return;
    }
    const OnlineFinish finish{*seat, win->pwNo};
    // The order of the tests decides when both flags are set: a final result takes precedence over
    // a leave. With neither flag the event is a plain win, and the match goes on to hear of it
    // through its own call.
    if (win->Result) {
        match->onlineResult(finish);
    } else if (win->isLeave) {
        match->onlinePlayerLeave(finish);
    } else {
        match->onlinePlayerWin(finish);
    }
}

void SocketUtils::RoomDelete(const std::string& text) {
    if (!isOnline() || !protocol::isTrue(text)) return;
    // The notice needs an online match on screen, but leaveGame() runs without one too, so a
    // deleted room is also left from any other scene.
    if (MatchView* match = onlineMatch()) match->showRoomDismissed();
    leaveGame();
}

// NOLINTNEXTLINE(readability-make-member-function-const): an event handler, of the table's type
void SocketUtils::SNLCoinMove(const std::string& text) {
    MatchView* match = onlineSnakesMatch();
    // The payload is only a yes or no, so the match gets no seat or coin from it and has to work
    // from the dice value and turn it already holds.
    if (!isConnected() || !isOnline() || !match || !protocol::isTrue(text)) return;
    match->onlineafterDiceTouch();
}

// NOLINTNEXTLINE(readability-make-member-function-const): an event handler, of the table's type
void SocketUtils::gameIsFinish(const std::string& text) {
    // Without an online match on screen the event is ignored, so a late one cannot rebuild a
    // lobby. Ludo and Snakes & Ladders matches both lead to the Ludo lobby.
    if (!isConnected() || !protocol::isTrue(text) || !onlineMatch()) return;
    GameUtils::get()->createScene(static_cast<int>(SceneId::LudoLobby), 0, 0);
}

void SocketUtils::setAutoPlayer(const std::string& text) {
    MatchView* match = onlineLudoMatch();
    if (!isOnline() || !match) return;
    const auto autoPlay = accepted(protocol::readSetAuto(text), protocol::event::kSetAuto);
    if (!autoPlay) return;
    // Both sides are server seats, so no mapping is needed. The event for another player's seat
    // changes nothing here.
    if (autoPlay->seat == ownSeat()) match->setIsAuto();
}
