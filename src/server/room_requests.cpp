// The requests about rooms and turns. Each finds the connection's own room and seat before it touches
// anything: a room is acted on only by a connection seated in it, and only under the room's own id.
#include <spdlog/spdlog.h>

#include <algorithm>

#include "protocol/events.h"
#include "protocol/requests.h"
#include "rules/prizes.h"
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
constexpr std::string_view kAlreadySeated = "You are already in this room.";

}  // namespace

Room* GameServer::Impl::roomOf(net::ConnectionId id) const {
    const auto session = sessions.find(id);
    if (session == sessions.end() || session->second.room.empty()) return nullptr;
    const auto found = rooms.find(session->second.room);
    return found != rooms.end() && found->second->holds(id) ? found->second.get() : nullptr;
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
    if (!rules::entryIndex(request.bootvalue)) {
        spdlog::warn("request {} refused: no room for an entry of {}", event, request.bootvalue);
        return std::nullopt;
    }
    const RuleMode mode = request.PM == protocol::Game::Ludo ? request.LT : RuleMode::Classic;
    return RoomKey{request.PM, request.roomSize, request.bootvalue, mode};
}

void GameServer::Impl::refuseRoom(net::ConnectionId id) {
    send(id, protocol::RoomDeleted::kEvent, protocol::write(protocol::RoomDeleted{}));
}

Room& GameServer::Impl::openRoom(const std::string& roomId, const RoomKey& key, RoomKind kind) {
    const RoomTiming timing{options.fillAfter, options.timeScale};
    std::unique_ptr<Room> room;
    if (key.game == protocol::Game::Ludo) {
        room = std::make_unique<LudoRoom>(context, roomId, key, kind, timing, *this);
    } else {
        room = std::make_unique<SnakesRoom>(context, roomId, key, kind, timing, *this);
    }
    if (kind == RoomKind::Random) waiting.push_back(roomId);
    return *rooms.emplace(roomId, std::move(room)).first->second;
}

Room* GameServer::Impl::waitingRoom(const RoomKey& key, const std::string& accountId) {
    std::erase_if(waiting, [this](const std::string& roomId) {
        const auto found = rooms.find(roomId);
        return found == rooms.end() || !found->second->isOpen();
    });
    for (const std::string& roomId : waiting) {
        Room& room = *rooms.at(roomId);
        if (room.key() == key && !room.seatOfAccount(accountId)) return &room;
    }
    return nullptr;
}

// Taking a seat gives up the one that the connection held in another room, as leaving it would; a
// request that is refused keeps it.
bool GameServer::Impl::seatIn(Room& room, net::ConnectionId id, const std::string& accountId,
                              const std::function<void()>& admitted) {
    Room* old = roomOf(id);
    RoomPlayer player{id, accountId, newHandle(accountId)};
    const std::string handle = player.handle;
    if (!room.join(std::move(player), admitted)) {
        handles.erase(handle);
        // A room opened for this request and left empty goes at the next sweep.
        mayBeDone(room.id());
        return false;
    }
    sessions[id].room = room.id();
    if (old && old != &room) old->leave(id);
    return true;
}

// A room is served only for an entry that the game offers and that the account's balance on the server
// covers, whatever balance the client believes it has: the entry is paid before the seat is taken.
void GameServer::Impl::onPlay(net::ConnectionId id, const std::string& text) {
    const auto request = read(protocol::readPlay(text));
    if (!request || !claim(id, request->_id, request->kEvent)) return;
    const std::optional<RoomKey> key = keyOf(*request, request->kEvent);
    if (!key) return refuseRoom(id);
    Room* room = waitingRoom(*key, request->_id);
    if (!room) room = &openRoom("R" + token(12), *key, RoomKind::Random);
    if (!seatIn(*room, id, request->_id)) refuseRoom(id);
}

void GameServer::Impl::onCreateRoom(net::ConnectionId id, const std::string& text) {
    const auto request = read(protocol::readCreateRoom(text));
    if (!request || !claim(id, request->_id, request->kEvent)) return;
    const std::optional<RoomKey> key = keyOf(*request, request->kEvent);
    if (!key) return refuseRoom(id);
    if (!seatIn(openRoom(friendsCode(), *key, RoomKind::Friends), id, request->_id)) refuseRoom(id);
}

// The balance that the request reports is not read: the entry is judged by the server's own.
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
    } else if (room->seatOfAccount(request->_id)) {
        answer.msg = kAlreadySeated;
    } else if (room->isFull()) {
        answer.msg = kRoomFull;
    } else if (room->started()) {
        answer.msg = kRoomStarted;
    } else {
        answer = protocol::JoinAnswer{1, "", room->key().size, room->key().entry, room->key().mode};
    }
    if (answer.accepted()) {
        // The answer opens the match, which then takes the room's name and players; it goes once the
        // entry is paid, and only the balance can still refuse the seat.
        const auto admitted = [&] { send(id, protocol::JoinAnswer::kEvent, protocol::write(answer)); };
        if (seatIn(*room, id, request->_id, admitted)) return;
        answer = protocol::JoinAnswer{};
        answer.msg = kTooFewCoins;
    }
    send(id, protocol::JoinAnswer::kEvent, protocol::write(answer));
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
    Room* old = roomOf(id);
    if (found != rooms.end() && found->second->reconnect(id, request->uID)) {
        // A connection sits in one room at most: coming back into one gives up a seat held in another.
        if (old && old != found->second.get()) old->leave(id);
        sessions[id].room = request->room;
        return;
    }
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
