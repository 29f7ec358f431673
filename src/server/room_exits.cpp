// How seats leave a room and how the room settles their money: leaving, the host's dismissal, the
// finishes and the result.
#include <spdlog/spdlog.h>

#include <algorithm>

#include "server/room.h"
#include "server/room_timer.h"

namespace server {
namespace {

using rules::ServerSeat;

constexpr double kPodiumPause = 8.0;  // the result overlay slides in and is read

}  // namespace

void Room::leave(net::ConnectionId connection) {
    const auto seat = seatOf(connection);
    if (!seat) return;
    if (!started_) {
        if (isFriends()) return leaveWaiting(connection);
        // A random room's entry is not paid back: the client books nothing for this way out.
        host_.book(seats_[seat->value]->accountId, Booking{}, true, id_, StakeChange::Close, 0);
        vacate(*seat);
        return;
    }
    seats_[seat->value]->connection = 0;
    // A seat whose place is decided keeps it.
    if (finished_ || left_[seat->value] || places_[seat->value]) return;
    // Ranked below everyone still racing: the leavers fill the places from the last one up.
    const int leavers = static_cast<int>(std::count(left_.begin(), left_.end(), true));
    const int place = inPlay_ - 1 - leavers;
    left_[seat->value] = true;
    places_[seat->value] = place;
    ++placesGiven_;
    settlePlace(*seat, place);
    broadcast(protocol::PlayerWin::kEvent, protocol::write(protocol::PlayerWin{*seat, place, false, true}));
    // Between two events the seat leaves the race at once; during one, once that event has passed.
    if (!busy_ && currentSeat() == *seat) {
        deadline_->timer.cancel();
        beginTurn();
    }
}

void Room::leaveWaiting(net::ConnectionId connection) {
    const auto seat = seatOf(connection);
    if (!seat) return;
    if (started_) return leave(connection);
    if (!isFriends()) return;
    if (*seat == ServerSeat{0}) return dismiss();
    const RoomPlayer gone = *seats_[seat->value];
    host_.book(gone.accountId, refundBooking(tallyOf(key_.game, true), key_.entry), true, id_,
               StakeChange::Close, 0);
    seats_[seat->value].reset();
    const protocol::PlayerLeft left{gone.handle, peopleSeated() >= 2};
    broadcast(protocol::PlayerLeft::kEvent, protocol::write(left));
    host_.forget(gone.handle);
    host_.mayBeDone(id_);
}

void Room::vacate(ServerSeat seat) {
    const std::string handle = seats_[seat.value]->handle;
    seats_[seat.value].reset();
    announcePlayers();
    host_.forget(handle);
    host_.mayBeDone(id_);
}

// Each client pays its entry back itself: the host on leaving, the others on the dismissal's notice.
void Room::dismiss() {
    if (started_ || dismissed_) return;
    dismissed_ = true;
    timer_->timer.cancel();
    for (int s = 0; s < rules::kMaxSeats; ++s) {
        if (!seats_[s] || !seats_[s]->isPerson()) continue;
        const RoomPlayer& player = *seats_[s];
        host_.book(player.accountId, refundBooking(tallyOf(key_.game, true), key_.entry),
                   player.connection != 0, id_, StakeChange::Close, 0);
        if (s != 0) {
            sendTo(player.connection, protocol::RoomDeleted::kEvent,
                   protocol::write(protocol::RoomDeleted{}));
        }
    }
    spdlog::debug("room {} dismissed", id_);
    host_.mayBeDone(id_);
}

bool Room::delivers(ServerSeat seat) const {
    return seats_[seat.value] && seats_[seat.value]->connection != 0;
}

void Room::settlePlace(ServerSeat seat, int place) {
    const auto& player = seats_[seat.value];
    if (!player || !player->isPerson() || settled_[seat.value]) return;
    settled_[seat.value] = true;
    const Booking booking =
        left_[seat.value] ? Booking{}
                          : placeBooking(tallyOf(key_.game, isFriends()), place, inPlay_, prize_, key_.entry);
    host_.book(player->accountId, booking, delivers(seat), id_, StakeChange::Close, 0);
}

void Room::announceFinish(ServerSeat seat, int place, bool final) {
    // A leaver whose last move, already under way, took it home keeps the place of its leaving.
    if (left_[seat.value]) return;
    places_[seat.value] = place;
    ++placesGiven_;
    broadcast(protocol::PlayerWin::kEvent, protocol::write(protocol::PlayerWin{seat, place, final, false}));
    // The client books at its first result overlay: at once for the result, and a second after its own
    // finish while at least three took part and two or more still race.
    if (!final && inPlay_ >= 3 && inPlay_ != placesGiven_ + 1 && delivers(seat)) settlePlace(seat, place);
}

void Room::finishMatch() {
    deadline_->timer.cancel();
    for (int s = 0; s < rules::kMaxSeats; ++s) {
        settlePlace(ServerSeat{s}, places_[s].value_or(rules::kMaxSeats));
    }
    spdlog::debug("room {} finished", id_);
    after(kPodiumPause, [this] {
        broadcast(protocol::GameFinish::kEvent, protocol::write(protocol::GameFinish{}));
        finished_ = true;
        host_.mayBeDone(id_);
    });
}

}  // namespace server
