#include "server/ludo_room.h"

#include <spdlog/spdlog.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <random>
#include <utility>

#include "protocol/events.h"
#include "rules/ludo/computer.h"

namespace server {
namespace {

using rules::ServerSeat;
using rules::TokenIndex;
using rules::ludo::Phase;

// Pauses in seconds at a time scale of 1, each long enough for the client's animation of the event.
constexpr double kStartPause = 2.5;   // the seats are revealed and the avatars pop
constexpr double kDicePause = 1.0;    // the dice spins and lands
constexpr double kThinkPause = 0.8;   // a computer seat "looks" at the board
constexpr double kStepPause = 0.25;   // each step of a token move
constexpr double kSettlePause = 0.6;  // captures walk home, the last re-layout
constexpr double kTurnPause = 0.3;    // between a turn's end and the next "curP"
constexpr double kTurnTime = 11.0;    // the client's ten-second turn ring, and a second of grace

// Draws from the operating system, so that no seed can be learnt from earlier rolls.
class SystemDice final : public rules::Rng {
  public:
    int between(int lo, int hi) override {
        if (hi <= lo) return lo;
        return std::uniform_int_distribution<int>(lo, hi)(device_);
    }

  private:
    std::random_device device_;
};

rules::LocalSeat rulesSeat(ServerSeat seat) {
    return rules::LocalSeat{seat.value};
}
ServerSeat serverSeat(rules::LocalSeat seat) {
    return ServerSeat{seat.value};
}

}  // namespace

std::vector<ServerSeat> seatOrder(int size) {
    if (size == 2) return {ServerSeat{0}, ServerSeat{2}};
    std::vector<ServerSeat> seats;
    for (int s = 0; s < size; ++s) seats.push_back(ServerSeat{s});
    return seats;
}

struct LudoRoom::Timer {
    explicit Timer(boost::asio::io_context& context) : timer(context) {}
    boost::asio::steady_timer timer;
};

LudoRoom::LudoRoom(boost::asio::io_context& context, std::string id, RoomKey key, RoomTiming timing,
                   Send send, MakeComputer makeComputer)
    : id_(std::move(id)),
      key_(key),
      timing_(timing),
      send_(std::move(send)),
      makeComputer_(std::move(makeComputer)),
      timer_(std::make_unique<Timer>(context)),
      deadline_(std::make_unique<Timer>(context)),
      dice_(std::make_unique<SystemDice>()) {
    // The wait for players is wall time: the time scale paces the match, not the operator's fill option.
    after(std::chrono::duration<double>(timing_.fillAfter).count() * timing_.timeScale, [this] { fill(); });
}

LudoRoom::~LudoRoom() = default;

bool LudoRoom::isDone() const {
    if (started_ && game_.phase == Phase::Over && !busy_) return true;
    for (const auto& seat : seats_)
        if (seat && seat->connection != 0) return false;
    return true;
}

std::vector<std::string> LudoRoom::handles() const {
    std::vector<std::string> all;
    for (const auto& seat : seats_)
        if (seat) all.push_back(seat->handle);
    return all;
}

std::optional<ServerSeat> LudoRoom::seatOf(net::ConnectionId connection) const {
    if (connection == 0) return std::nullopt;
    for (int s = 0; s < rules::kMaxSeats; ++s)
        if (seats_[s] && seats_[s]->connection == connection) return ServerSeat{s};
    return std::nullopt;
}

bool LudoRoom::playedByServer(ServerSeat seat) const {
    const auto& player = seats_[seat.value];
    return !player || player->connection == 0 || auto_[seat.value];
}

void LudoRoom::broadcast(std::string_view name, const std::string& data) {
    for (const auto& seat : seats_)
        if (seat && seat->connection != 0) send_(seat->connection, name, data);
}

void LudoRoom::after(double seconds, std::function<void()> then) {
    busy_ = true;
    const auto delay = std::chrono::duration<double>(seconds / timing_.timeScale);
    timer_->timer.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(delay));
    // A handler of a cancelled wait may run after the room is gone: it must not touch the room then.
    timer_->timer.async_wait([this, then = std::move(then)](const boost::system::error_code& error) {
        if (error) return;
        busy_ = false;
        then();
    });
}

void LudoRoom::join(RoomPlayer player) {
    for (ServerSeat seat : seatOrder(key_.size)) {
        if (seats_[seat.value]) continue;
        const net::ConnectionId connection = player.connection;
        seats_[seat.value] = std::move(player);
        send_(connection, protocol::RoomName::kEvent, protocol::write(protocol::RoomName{id_, seat}));
        announcePlayers();
        for (ServerSeat other : seatOrder(key_.size))
            if (!seats_[other.value]) return;
        start();
        return;
    }
}

// Each person sees the others under their handles and only the own seat under its real id.
void LudoRoom::announcePlayers() {
    for (const auto& recipient : seats_) {
        if (!recipient || recipient->connection == 0) continue;
        protocol::OtherPlayers players;
        for (int s = 0; s < rules::kMaxSeats; ++s) {
            const auto& seat = seats_[s];
            players.ids[s] = !seat ? "0" : &*seat == &*recipient ? seat->accountId : seat->handle;
        }
        send_(recipient->connection, protocol::OtherPlayers::kEvent, protocol::write(players));
    }
}

void LudoRoom::fill() {
    if (started_) return;
    for (ServerSeat seat : seatOrder(key_.size))
        if (!seats_[seat.value]) seats_[seat.value] = RoomPlayer{0, "", makeComputer_()};
    announcePlayers();
    start();
}

void LudoRoom::start() {
    started_ = true;
    timer_->timer.cancel();
    busy_ = false;
    rules::ludo::MatchSetup setup;
    setup.seats = rules::ludoBoardSeats(key_.size);
    setup.mode = key_.mode;
    for (int s = 0; s < rules::kMaxSeats; ++s) setup.kinds[s] = seats_[s] ? SeatType::Human : SeatType::Empty;
    game_ = rules::ludo::newGame(setup);
    broadcast(protocol::GameStart::kEvent, protocol::write(protocol::GameStart{}));
    after(kStartPause, [this] { beginTurn(); });
}

void LudoRoom::beginTurn() {
    if (game_.phase != Phase::Roll) return;
    const ServerSeat seat = serverSeat(game_.current);
    broadcast(protocol::CurrentPlayer::kEvent, protocol::write(protocol::CurrentPlayer{seat}));
    if (playedByServer(seat)) {
        after(kThinkPause, [this] { rollNow(); });
    } else {
        awaitPerson();
    }
}

void LudoRoom::awaitPerson() {
    deadline_->timer.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(kTurnTime / timing_.timeScale)));
    deadline_->timer.async_wait([this](const boost::system::error_code& error) {
        if (error || busy_) return;
        const ServerSeat seat = serverSeat(game_.current);
        auto_[seat.value] = true;
        broadcast(protocol::SetAuto::kEvent, protocol::write(protocol::SetAuto{seat}));
        playForCurrent();
    });
}

void LudoRoom::playForCurrent() {
    deadline_->timer.cancel();
    if (game_.phase == Phase::Roll) {
        rollNow();
    } else if (game_.phase == Phase::Choose) {
        chooseNow(rules::ludo::computerChoice(game_, Difficulty::Medium).value_or(game_.movable.first()));
    }
}

void LudoRoom::roll(net::ConnectionId connection) {
    const auto seat = seatOf(connection);
    if (!started_ || busy_ || !seat || game_.phase != Phase::Roll || rulesSeat(*seat) != game_.current)
        return;
    rollNow();
}

void LudoRoom::rollNow() {
    auto step = rules::ludo::roll(game_, *dice_);
    if (!step) return;
    game_ = step->game;
    const rules::ludo::RollRecord& record = step->record;
    broadcast(protocol::DicePoint::kEvent, protocol::write(protocol::DicePoint{record.value}));
    after(kDicePause, [this, record] {
        if (record.movable.count() > 0)
            broadcast(protocol::MovableCoins::kEvent,
                      protocol::write(protocol::MovableCoins{record.movable}));
        if (!record.awaitsChoice) {
            resolve(record.resolution);
        } else if (playedByServer(serverSeat(record.seat))) {
            after(kThinkPause, [this] {
                chooseNow(
                    rules::ludo::computerChoice(game_, Difficulty::Medium).value_or(game_.movable.first()));
            });
        }
    });
}

void LudoRoom::choose(net::ConnectionId connection, ServerSeat seat, TokenIndex token) {
    const auto own = seatOf(connection);
    if (!started_ || busy_ || !own || *own != seat || playedByServer(seat) || game_.phase != Phase::Choose ||
        rulesSeat(seat) != game_.current || !game_.movable.has(token))
        return;
    deadline_->timer.cancel();
    chooseNow(token);
}

void LudoRoom::chooseNow(TokenIndex token) {
    auto step = rules::ludo::choose(game_, token);
    if (!step) return;
    game_ = step->game;
    resolve(step->record);
}

void LudoRoom::resolve(const rules::ludo::Resolution& resolution) {
    double pause = kTurnPause;
    if (resolution.move) {
        const rules::ludo::MoveRecord& move = *resolution.move;
        broadcast(protocol::CoinMove::kEvent,
                  protocol::write(protocol::CoinMove{serverSeat(move.seat), move.token}));
        pause += kStepPause * static_cast<double>(move.steps.size()) + kSettlePause;
    }
    after(pause, [this, resolution] {
        if (resolution.finish) {
            const bool final = resolution.gameOver && !resolution.lastPlace;
            broadcast(protocol::PlayerWin::kEvent,
                      protocol::write(protocol::PlayerWin{serverSeat(resolution.finish->seat),
                                                          resolution.finish->place, final, false}));
        }
        if (resolution.lastPlace) {
            const int place = static_cast<int>(game_.ranking.size()) - 1;
            broadcast(
                protocol::PlayerWin::kEvent,
                protocol::write(protocol::PlayerWin{serverSeat(*resolution.lastPlace), place, true, false}));
        }
        if (resolution.gameOver) {
            spdlog::info("room {} finished", id_);
            return;
        }
        beginTurn();
    });
}

void LudoRoom::resume(net::ConnectionId connection, ServerSeat seat) {
    if (seatOf(connection) == seat) auto_[seat.value] = false;
}

void LudoRoom::drop(net::ConnectionId connection) {
    const auto seat = seatOf(connection);
    if (!seat) return;
    seats_[seat->value]->connection = 0;
    // A waiting room frees the seat for someone else; a running match plays it on.
    if (!started_) {
        seats_[seat->value].reset();
    } else if (!busy_ && rulesSeat(*seat) == game_.current) {
        playForCurrent();
    }
}

}  // namespace server
