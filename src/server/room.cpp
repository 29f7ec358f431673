/*
 * Seats players, starts the match and paces its turns, while the virtual calls leave rolls, moves
 * and ranking to the game. A join pays the entry before it takes a seat; a full room, the fill or
 * the host then leads to start(), which hands over to beginTurn(). Two timers carry control from
 * there: timer_ delays the next event, and deadline_ limits how long a person may think. busy_ is
 * set while timer_ is pending, and roll() and choose() drop requests that arrive then. Whoever
 * cancels timer_ must also clear busy_, because a cancelled handler returns before doing so.
 */
#include "server/room.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

#include "server/room_timer.h"

namespace server {
namespace {

using rules::ServerSeat;

// Pauses in seconds at a time scale of 1, each long enough for the client's animation of the event.
constexpr double kStartPause = 2.5;   // the seats are revealed and the avatars pop
constexpr double kThinkPause = 0.8;   // a seat played by the server "looks" at the board
constexpr double kTurnTime = 11.0;    // the client's ten-second turn ring, and a second of grace
constexpr double kAbandonWait = 120;  // a friends waiting room that nobody watches is dismissed

}  // namespace

std::vector<ServerSeat> seatOrder(int size) {
    if (size == 2) return {ServerSeat{0}, ServerSeat{2}};
    std::vector<ServerSeat> seats;
    // The clamp keeps a negative size from becoming a huge size_t; the loop then adds nothing and
    // the order is empty.
    seats.reserve(static_cast<size_t>(std::max(size, 0)));
    for (int s = 0; s < size; ++s) seats.emplace_back(s);
    return seats;
}

Room::Room(boost::asio::io_context& context, std::string id, RoomKey key, RoomKind kind, RoomTiming timing,
           RoomHost& host)
    : key_(key),
      id_(std::move(id)),
      kind_(kind),
      timing_(timing),
      host_(host),
      timer_(std::make_unique<Timer>(context)),
      deadline_(std::make_unique<Timer>(context)) {
    // The wait for players is wall time: the time scale paces the match, not the operator's fill option.
    if (kind_ == RoomKind::Random) {
        // after() divides by the time scale, so multiplying here cancels it: 15 s at a scale of 3
        // goes in as 45 and comes out as 15.
        after(std::chrono::duration<double>(timing_.fillAfter).count() * timing_.timeScale,
              [this] { fill(); });
    }
}

// Defined here because unique_ptr needs the complete Timer type to destroy it, and the header only
// declares it.
Room::~Room() = default;

// A person whose connection is lost still counts, since isPerson() looks at the account id. A room
// with only computer players or no one seated is done.
bool Room::isDone() const {
    if (finished_ || dismissed_) return true;
    return std::none_of(seats_.begin(), seats_.end(),
                        [](const auto& seat) { return seat && seat->isPerson(); });
}

std::optional<ServerSeat> Room::seatOf(net::ConnectionId connection) const {
    // Computer players and disconnected people all have connection 0, so without this test the
    // first of them would match.
    if (connection == 0) return std::nullopt;
    for (int s = 0; s < rules::kMaxSeats; ++s) {
        if (seats_[s] && seats_[s]->connection == connection) return ServerSeat{s};
    }
    return std::nullopt;
}

std::optional<ServerSeat> Room::seatOfAccount(const std::string& accountId) const {
    for (int s = 0; s < rules::kMaxSeats; ++s) {
        if (seats_[s] && seats_[s]->isPerson() && seats_[s]->accountId == accountId) return ServerSeat{s};
    }
    return std::nullopt;
}

bool Room::isFull() const {
    const auto order = seatOrder(key_.size);
    // Only the seats in seatOrder() count: a room for two is full with seats 0 and 2 taken, though
    // 1 and 3 stay empty.
    return std::all_of(order.begin(), order.end(),
                       [this](ServerSeat s) { return seats_[s.value].has_value(); });
}

std::vector<std::string> Room::handles() const {
    std::vector<std::string> all;
    for (const auto& seat : seats_) {
        if (seat) all.push_back(seat->handle);
    }
    return all;
}

int Room::peopleSeated() const {
    return static_cast<int>(std::count_if(seats_.begin(), seats_.end(),
                                          [](const auto& seat) { return seat && seat->isPerson(); }));
}

void Room::sendTo(net::ConnectionId connection, std::string_view name, const std::string& data) const {
    if (connection != 0) host_.send(connection, name, data);
}

void Room::broadcast(std::string_view name, const std::string& data) {
    for (const auto& seat : seats_) {
        if (seat) sendTo(seat->connection, name, data);
    }
}

// There is one pacing timer, so a new call cancels the wait still pending and its callback never
// runs.
void Room::after(double seconds, std::function<void()> then) {
    busy_ = true;
    const auto delay = std::chrono::duration<double>(scaled(seconds));
    timer_->timer.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(delay));
    // A handler of a cancelled or ended wait may run after the room is gone: it must not touch the room then.
    timer_->timer.async_wait(
        [this, live = timer_->live, then = std::move(then)](const boost::system::error_code& error) {
            if (error || !*live) return;
            // Cleared before the callback, which may call after() again; clearing it afterwards
            // would wipe the flag of that new wait.
            busy_ = false;
            then();
        });
}

std::string Room::idFor(ServerSeat seat, ServerSeat recipient) const {
    const auto& player = seats_[seat.value];
    if (!player) return "0";
    return seat == recipient ? player->accountId : player->handle;
}

// Each person sees the others under their handles and only the own seat under its real id.
void Room::announcePlayers() {
    for (int r = 0; r < rules::kMaxSeats; ++r) {
        if (!seats_[r] || seats_[r]->connection == 0) continue;
        protocol::OtherPlayers players;
        for (int s = 0; s < rules::kMaxSeats; ++s) players.ids[s] = idFor(ServerSeat{s}, ServerSeat{r});
        sendTo(seats_[r]->connection, protocol::OtherPlayers::kEvent, protocol::write(players));
    }
}

std::optional<ServerSeat> Room::join(RoomPlayer player, const std::function<void()>& admitted) {
    // An account can hold only one seat in a room, even while its connection is away.
    if (started_ || dismissed_ || seatOfAccount(player.accountId)) return std::nullopt;
    for (ServerSeat seat : seatOrder(key_.size)) {
        if (seats_[seat.value]) continue;
        const net::ConnectionId connection = player.connection;
        // Booked before anything changes, so a refused payment leaves the seats and any running
        // countdown as they were.
        if (!host_.book(player.accountId, entryBooking(tallyOf(key_.game, isFriends()), key_.entry), true,
                        id_, StakeChange::Open, key_.entry)) {
            return std::nullopt;
        }
        // Stops the dismissal countdown that drop() may have begun. In a random room the same
        // timer runs the fill wait, which a join must not stop.
        if (isFriends()) keepWaiting();
        if (admitted) admitted();
        seats_[seat.value] = std::move(player);
        sendTo(connection, protocol::RoomName::kEvent, protocol::write(protocol::RoomName{id_, seat}));
        announcePlayers();
        if (isFull()) start();
        return seat;
    }
    return std::nullopt;
}

void Room::startByHost(net::ConnectionId connection) {
    // Seat 0 is the host's. A connection without a seat yields an empty optional, which never
    // equals it.
    if (isFriends() && !started_ && !dismissed_ && seatOf(connection) == ServerSeat{0} &&
        peopleSeated() >= 2) {
        start();
    }
}

void Room::fill() {
    if (started_) return;
    for (ServerSeat seat : seatOrder(key_.size)) {
        // Connection 0 makes the server play the seat, and the empty account id keeps it from
        // counting as a person.
        if (!seats_[seat.value]) seats_[seat.value] = RoomPlayer{0, "", host_.computerHandle()};
    }
    announcePlayers();
    start();
}

void Room::start() {
    started_ = true;
    // When the last seat is taken early, the fill wait is still pending and must not fire into the
    // running match.
    timer_->timer.cancel();
    busy_ = false;
    std::array<SeatType, rules::kMaxSeats> kinds{};
    kinds.fill(SeatType::Empty);
    for (int s = 0; s < rules::kMaxSeats; ++s) {
        if (seats_[s]) kinds[s] = SeatType::Human;
    }
    // Computer players count as Human here but not in peopleSeated(): one person and three
    // computer players give 4 in play and 1 person for the prize.
    inPlay_ = static_cast<int>(std::count(kinds.begin(), kinds.end(), SeatType::Human));
    prize_ = roomPrize(isFriends(), key_.entry, key_.size, peopleSeated());
    newMatch(kinds);
    if (isFriends()) {
        protocol::FriendGameStart begin;
        begin.playMode = kinds;
        broadcast(protocol::FriendGameStart::kEvent, protocol::write(begin));
    } else {
        broadcast(protocol::GameStart::kEvent, protocol::write(protocol::GameStart{}));
    }
    after(kStartPause, [this] { beginTurn(); });
}

bool Room::playedByServer(ServerSeat seat) const {
    const auto& player = seats_[seat.value];
    return !player || player->connection == 0 || auto_[seat.value] || left_[seat.value];
}

// Takes out the seats that leave() has only marked, each of them once. True means that the match
// ended and finishMatch() now owns the pacing timer, so the caller must not start a turn.
bool Room::withdrawLeavers() {
    for (int s = 0; s < rules::kMaxSeats; ++s) {
        if (!left_[s] || withdrawn_[s]) continue;
        withdrawn_[s] = true;
        const Withdrawal withdrawal = withdraw(ServerSeat{s});
        if (withdrawal.ended) {
            announceFinish(withdrawal.last, withdrawal.place, true);
            finishMatch();
            return true;
        }
    }
    return false;
}

void Room::beginTurn() {
    // Leavers go out before currentSeat() is read, so the turn announced reflects whatever their
    // withdrawal changed.
    if (finished_ || withdrawLeavers() || !awaitsRoll()) return;
    const ServerSeat seat = currentSeat();
    turnShown_ = seat;
    broadcast(protocol::CurrentPlayer::kEvent, protocol::write(protocol::CurrentPlayer{seat}));
    // The server's roll waits on timer_ and sets busy_, which shuts out requests; a person's turn
    // uses deadline_ and leaves busy_ clear so that roll() is accepted.
    if (playedByServer(seat)) {
        after(kThinkPause, [this] { rollNow(); });
    } else {
        awaitPerson(kTurnTime);
    }
}

// The limit shrinks with the time scale: 11 s at a scale of 2 lasts 5.5 s.
void Room::awaitPerson(double seconds) {
    deadline_->timer.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(scaled(seconds))));
    deadline_->timer.async_wait([this, live = deadline_->live](const boost::system::error_code& error) {
        if (error || !*live) return;
        // An event still being paced belongs to this turn: look again once it has passed.
        if (busy_) return awaitPerson(kThinkPause);
        const ServerSeat seat = currentSeat();
        if (!auto_[seat.value]) {
            // Stays set for later turns, which the server then plays after the short think pause,
            // until roll() or resume() clears it.
            auto_[seat.value] = true;
            broadcast(protocol::SetAuto::kEvent, protocol::write(protocol::SetAuto{seat}));
        }
        playForCurrent();
    });
}

void Room::playForCurrent() {
    // drop() can get here with the turn time still running; left alone, it would expire during a
    // later step.
    deadline_->timer.cancel();
    if (awaitsRoll()) {
        rollNow();
    } else if (awaitsChoice()) {
        chooseNow(std::nullopt);
    }
}

void Room::roll(net::ConnectionId connection) {
    const auto seat = seatOf(connection);
    // started_ is tested first, since the game's state is set up only by newMatch().
    if (!started_ || busy_ || !seat || left_[seat->value] || !awaitsRoll() || currentSeat() != *seat) return;
    auto_[seat->value] = false;
    deadline_->timer.cancel();
    rollNow();
}

void Room::choose(net::ConnectionId connection, ServerSeat seat, rules::TokenIndex token) {
    // The seat named by the client must be the connection's own, and the token is checked only
    // once that seat is known to be choosing.
    if (!started_ || busy_ || seatOf(connection) != seat || playedByServer(seat) || !awaitsChoice() ||
        currentSeat() != seat || !accepts(token)) {
        return;
    }
    deadline_->timer.cancel();
    chooseNow(token);
}

void Room::resume(net::ConnectionId connection, ServerSeat seat) {
    // Only the flag changes: a server roll already scheduled for this turn still happens.
    if (seatOf(connection) == seat) auto_[seat.value] = false;
}

void Room::drop(net::ConnectionId connection) {
    const auto seat = seatOf(connection);
    if (!seat) return;
    seats_[seat->value]->connection = 0;
    // If an event is being paced, nothing is done here; the next beginTurn() finds the connection
    // gone and lets the server roll.
    if (started_ && !busy_ && currentSeat() == *seat) {
        playForCurrent();
    } else if (!started_ && isFriends() &&
               std::none_of(seats_.begin(), seats_.end(), [](const auto& p) { return p && p->connection; })) {
        // Wall time, as for the fill: nobody is there to watch a faster clock.
        after(kAbandonWait * timing_.timeScale, [this] { dismiss(); });
    }
}

void Room::keepWaiting() {
    timer_->timer.cancel();
    busy_ = false;
}

}  // namespace server
