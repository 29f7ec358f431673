// The requests about rooms and turns. Each finds the connection's own room and seat before it touches
// anything: a room is acted on only by a connection seated in it, and only under the room's own id.
#include <spdlog/spdlog.h>

#include <algorithm>

#include "protocol/events.h"
#include "protocol/requests.h"
#include "server/ludo_room.h"
#include "server/server_state.h"
#include "server/snakes_room.h"

namespace server {
namespace {

constexpr int kSnakesSeats = 4;

// What a refused join says, shown to the player as it is.
constexpr std::string_view kUnknownCode = "Room not found. Please check the code.";
constexpr std::string_view kRoomFull = "This room is full.";
constexpr std::string_view kRoomStarted = "This game has already started.";
constexpr std::string_view kOtherGame = "This code is for a room of the other game.";
constexpr std::string_view kTooFewCoins = "You don't have enough coins for this room.";

}  // namespace

Room* GameServer::Impl::roomOf(net::ConnectionId id) const {
    for (const auto& [roomId, room] : rooms) {
        if (room->holds(id)) return room.get();
    }
    return nullptr;
}

Room* GameServer::Impl::roomNamed(net::ConnectionId id, const std::string& roomId) const {
    Room* room = roomOf(id);
    return room && room->id() == roomId ? room : nullptr;
}

std::optional<RoomKey> GameServer::Impl::keyOf(const protocol::RoomRequest& request,
                                               std::string_view event) const {
    const int largest = request.PM == protocol::Game::Snakes ? kSnakesSeats : protocol::kMaxRoomSize;
    if (request.roomSize > largest) {
        spdlog::warn("request {} refused: no room of {} seats", event, request.roomSize);
        return std::nullopt;
    }
    const RuleMode mode = request.PM == protocol::Game::Ludo ? request.LT : RuleMode::Classic;
    return RoomKey{request.PM, request.roomSize, request.bootvalue, mode};
}

Room& GameServer::Impl::openRoom(const std::string& roomId, const RoomKey& key, RoomKind kind) {
    const RoomTiming timing{options.fillAfter, options.timeScale};
    std::unique_ptr<Room> room;
    if (key.game == protocol::Game::Ludo) {
        room = std::make_unique<LudoRoom>(context, roomId, key, kind, timing, *this);
    } else {
        room = std::make_unique<SnakesRoom>(context, roomId, key, kind, timing, *this);
    }
    return *rooms.emplace(roomId, std::move(room)).first->second;
}

// Asking for a new room gives up the seat in the old one, as leaving it would.
void GameServer::Impl::giveUpSeat(net::ConnectionId id) const {
    if (Room* old = roomOf(id)) old->leave(id);
}

RoomPlayer GameServer::Impl::playerFor(net::ConnectionId id, const std::string& accountId) {
    return RoomPlayer{id, accountId, newHandle(accountId)};
}

void GameServer::Impl::onPlay(net::ConnectionId id, const std::string& text) {
    const auto request = read(protocol::readPlay(text));
    if (!request || !claim(id, request->_id, request->kEvent)) return;
    const std::optional<RoomKey> key = keyOf(*request, request->kEvent);
    if (!key) return;
    giveUpSeat(id);
    auto open = std::find_if(rooms.begin(), rooms.end(), [&](const auto& entry) {
        return entry.second->isOpen() && entry.second->key() == *key;
    });
    Room& room = open != rooms.end() ? *open->second : openRoom("R" + token(12), *key, RoomKind::Random);
    room.join(playerFor(id, request->_id));
}

void GameServer::Impl::onCreateRoom(net::ConnectionId id, const std::string& text) {
    const auto request = read(protocol::readCreateRoom(text));
    if (!request || !claim(id, request->_id, request->kEvent)) return;
    const std::optional<RoomKey> key = keyOf(*request, request->kEvent);
    if (!key) return;
    giveUpSeat(id);
    openRoom(friendsCode(), *key, RoomKind::Friends).join(playerFor(id, request->_id));
}

void GameServer::Impl::onJoinRoom(net::ConnectionId id, const std::string& text) {
    const auto request = read(protocol::readJoinRoom(text));
    if (!request || !claim(id, request->_id, request->kEvent)) return;
    const auto found = rooms.find(request->roomID);
    Room* room = found != rooms.end() && found->second->isFriends() && !found->second->isDone()
                     ? found->second.get()
                     : nullptr;
    protocol::JoinAnswer answer;
    if (!room) {
        answer.msg = kUnknownCode;
    } else if (room->key().game != request->PM) {
        answer.msg = kOtherGame;
    } else if (room->isFull()) {
        answer.msg = kRoomFull;
    } else if (room->started()) {
        answer.msg = kRoomStarted;
    } else if (request->coin < room->key().entry) {
        answer.msg = kTooFewCoins;
    } else {
        answer = protocol::JoinAnswer{1, "", room->key().size, room->key().entry, room->key().mode};
    }
    if (!answer.accepted()) {
        send(id, protocol::JoinAnswer::kEvent, protocol::write(answer));
        return;
    }
    if (roomOf(id) != room) giveUpSeat(id);
    // The answer opens the match, which then takes the room's name and players.
    send(id, protocol::JoinAnswer::kEvent, protocol::write(answer));
    room->join(playerFor(id, request->_id));
}

void GameServer::Impl::onFriendPlay(net::ConnectionId id, const std::string& text) {
    const auto request = read(protocol::readFriendPlay(text));
    if (Room* room = request ? roomNamed(id, request->roomID) : nullptr) room->startByHost(id);
}

// A room that is gone ends the match on the client; the client then counts as online only after a new
// "OSC", and an absolute "MI" settles whatever it could not book while it was away.
void GameServer::Impl::onReconnect(net::ConnectionId id, const std::string& text) {
    const auto request = read(protocol::readReconnectToRoom(text));
    if (!request || !claim(id, request->uID, request->kEvent)) return;
    const auto found = rooms.find(request->room);
    if (found != rooms.end() && found->second->reconnect(id, request->uID)) return;
    send(id, protocol::GameFinish::kEvent, protocol::write(protocol::GameFinish{}));
    send(id, protocol::ServerConfirm::kEvent, protocol::write(protocol::ServerConfirm{}));
    sendMyInfo(id, request->uID);
}

void GameServer::Impl::onIsRoomThere(net::ConnectionId id, const std::string& text) {
    const auto request = read(protocol::readIsRoomThere(text));
    if (!request || !claim(id, request->uID, request->kEvent)) return;
    const auto found = rooms.find(request->room);
    protocol::RoomCheck check;
    if (found != rooms.end()) check.answer = found->second->check(request->uID);
    send(id, protocol::RoomCheck::kEvent, protocol::write(check));
}

void GameServer::Impl::onLeaveGame(net::ConnectionId id, const std::string& text) {
    const auto request = read(protocol::readLeaveGame(text));
    if (!request || !claim(id, request->uID, request->kEvent)) return;
    if (Room* room = roomNamed(id, request->room)) room->leave(id);
}

void GameServer::Impl::onLeaveFriendRoom(net::ConnectionId id, const std::string& text) {
    const auto request = read(protocol::readLeaveFriendRoom(text));
    if (!request || !claim(id, request->uID, request->kEvent)) return;
    if (Room* room = roomNamed(id, request->room)) room->leaveWaiting(id);
}

void GameServer::Impl::onDice(net::ConnectionId id, const std::string& text) {
    const auto request = read(protocol::readDice(text));
    if (Room* room = request ? roomNamed(id, request->rID) : nullptr) room->roll(id);
}

void GameServer::Impl::onCoinTouch(net::ConnectionId id, const std::string& text) {
    const auto request = read(protocol::readCoinTouch(text));
    if (Room* room = request ? roomNamed(id, request->rID) : nullptr) {
        room->choose(id, request->pNo, request->pCoinNo);
    }
}

void GameServer::Impl::onUpdateIsAuto(net::ConnectionId id, const std::string& text) {
    const auto request = read(protocol::readUpdateIsAuto(text));
    if (Room* room = request ? roomNamed(id, request->rID) : nullptr) room->resume(id, request->pNo);
}

// The name that others see is the account's, whatever the message says.
void GameServer::Impl::onSendMessage(net::ConnectionId id, const std::string& text) {
    const auto request = read(protocol::readSendMessage(text));
    Room* room = request ? roomNamed(id, request->roomID) : nullptr;
    if (!room) return;
    const std::optional<Account> account = accounts.find(sessions[id].accountId);
    const std::optional<protocol::ChatPicture> picture =
        request->emoji ? protocol::ChatPicture::fromFrameName(request->msg) : std::nullopt;
    room->chat(id, account ? account->name : std::string("Player"), request->msg, picture);
}

}  // namespace server
