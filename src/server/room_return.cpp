// The way back into a room after a lost connection, the rejoin check, and chat.
#include <spdlog/spdlog.h>

#include "server/room.h"
#include "server/room_timer.h"

namespace server {

using rules::ServerSeat;

// A seat whose place is decided is not put back: its client may or may not have booked the result, so
// the server's answer for a room that is gone settles it instead.
bool Room::reconnect(net::ConnectionId connection, const std::string& accountId) {
    const auto seat = seatOfAccount(accountId);
    if (!seat || dismissed_ || finished_ || left_[seat->value] || places_[seat->value]) return false;
    seats_[seat->value]->connection = connection;
    if (!started_ && isFriends()) {
        keepWaiting();
        protocol::FriendRoomBack back;
        for (int s = 0; s < rules::kMaxSeats; ++s) back.pIDs[s] = idFor(ServerSeat{s}, *seat);
        sendTo(connection, protocol::FriendRoomBack::kEvent, protocol::write(back));
        announcePlayers();
        return true;
    }
    // The client cannot be put back into a waiting random room, only into a running match.
    if (!started_) fill();
    sendSnapshot(connection, *seat);
    return true;
}

void Room::sendSnapshot(net::ConnectionId connection, ServerSeat recipient) {
    protocol::GameInfo info;
    describe(info);
    info.rSize = key_.size;
    info.bValue = key_.entry;
    info.isvF = isFriends();
    info.LT = key_.mode;
    for (int s = 0; s < rules::kMaxSeats; ++s) {
        const ServerSeat other{s};
        info.pIDs[s] = idFor(other, recipient);
        info.playMode[s] = seats_[s] ? SeatType::Human : SeatType::Empty;
        info.isPLeave[s] = left_[s];
        info.IPW[s] = seats_[s] && !left_[s] && hasFinished(other);
        if (places_[s] && *places_[s] < rules::kMaxSeats) info.WKN[*places_[s]] = other;
    }
    const int seats = key_.game == protocol::Game::Ludo ? rules::ludoBoardSeats(key_.size) : 4;
    sendTo(connection, protocol::GameInfo::kEvent, protocol::write(info, {key_.game, seats}));
    if (turnShown_ && (awaitsRoll() || awaitsChoice())) {
        sendTo(connection, protocol::CurrentPlayer::kEvent,
               protocol::write(protocol::CurrentPlayer{*turnShown_}));
    }
    if (awaitsChoice() && currentSeat() == recipient) resendTurn(connection);
}

protocol::RoomCheck::Answer Room::check(const std::string& accountId) const {
    using Answer = protocol::RoomCheck::Answer;
    const auto seat = seatOfAccount(accountId);
    if (!seat || dismissed_ || finished_ || left_[seat->value]) return Answer::Gone;
    const bool ludo = key_.game == protocol::Game::Ludo;
    if (!started_ && isFriends()) return ludo ? Answer::LudoWaiting : Answer::SnakesWaiting;
    // A seat whose place is decided would be paid twice if it came back in.
    if (places_[seat->value]) return Answer::Gone;
    return ludo ? Answer::LudoRunning : Answer::SnakesRunning;
}

void Room::chat(net::ConnectionId connection, const std::string& name, const std::string& text,
                std::optional<protocol::ChatPicture> picture) {
    const auto seat = seatOf(connection);
    if (!seat) return;
    const protocol::ReceiveMessage message{picture ? picture->frameName() : text, name, *seat, picture};
    const std::string data = protocol::write(message);
    for (const auto& other : seats_) {
        if (other && other->connection != connection) {
            sendTo(other->connection, protocol::ReceiveMessage::kEvent, data);
        }
    }
}

}  // namespace server
