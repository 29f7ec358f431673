#include "server/snakes_room.h"

#include <algorithm>

#include "protocol/events.h"
#include "server/system_dice.h"
#include "server/withdraw.h"

namespace server {
namespace {

using rules::ServerSeat;
namespace snakes = rules::snakes;

// Pauses in seconds at a time scale of 1, each long enough for the client's animation of the event.
constexpr double kDicePause = 1.0;   // the dice spins and lands
constexpr double kStepPause = 0.3;   // each step of the walk, at the client's slowest usual speed
constexpr double kRidePause = 2.4;   // a climb or a slide, and the re-layout after it
constexpr double kStillPause = 0.9;  // a roll that moves nothing, or the jump onto the board
constexpr double kTurnPause = 0.3;   // between a turn's end and the next "curP"

rules::LocalSeat rulesSeat(ServerSeat seat) {
    return rules::LocalSeat{seat.value};
}
ServerSeat serverSeat(rules::LocalSeat seat) {
    return ServerSeat{seat.value};
}

double moveTime(const snakes::MoveRecord& move) {
    if (move.steps.empty()) return kStillPause;
    return kStepPause * static_cast<double>(move.steps.size()) +
           kRidePause * static_cast<double>(move.chain.links.size());
}

}  // namespace

SnakesRoom::SnakesRoom(boost::asio::io_context& context, std::string id, RoomKey key, RoomKind kind,
                       RoomTiming timing, RoomHost& host)
    : Room(context, std::move(id), key, kind, timing, host), dice_(std::make_unique<SystemDice>()) {}

SnakesRoom::~SnakesRoom() = default;

void SnakesRoom::newMatch(const std::array<SeatType, rules::kMaxSeats>& kinds) {
    snakes::MatchSetup setup;
    std::copy_n(kinds.begin(), snakes::kSeats, setup.kinds.begin());
    game_ = snakes::newGame(setup);
    shown_ = game_.tokens;
}

ServerSeat SnakesRoom::currentSeat() const {
    return serverSeat(game_.current);
}
bool SnakesRoom::awaitsRoll() const {
    return game_.phase == snakes::Phase::Roll;
}
bool SnakesRoom::hasFinished(ServerSeat seat) const {
    return seat.value < snakes::kSeats && game_.hasFinished(rulesSeat(seat));
}

void SnakesRoom::rollNow() {
    auto step = snakes::roll(game_, *dice_);
    if (!step) return;
    game_ = step->game;
    rolled_ = true;
    const snakes::RollRecord record = step->record;
    broadcast(protocol::DicePoint::kEvent, protocol::write(protocol::DicePoint{record.value}));
    after(kDicePause, [this, record] {
        shown_ = game_.tokens;
        broadcast(protocol::SnakesMove::kEvent, protocol::write(protocol::SnakesMove{}));
        after(moveTime(record.move) + kTurnPause, [this, record] {
            if (record.place) {
                announceFinish(serverSeat(record.seat), *record.place, record.gameOver && !record.lastPlace);
            }
            if (record.lastPlace) {
                announceFinish(serverSeat(*record.lastPlace), static_cast<int>(game_.ranking.size()) - 1,
                               true);
            }
            if (record.gameOver) return finishMatch();
            beginTurn();
        });
    });
}

Room::Withdrawal SnakesRoom::withdraw(ServerSeat seat) {
    const auto last = withdrawSeat(game_, rulesSeat(seat));
    if (!last) return {};
    return {true, serverSeat(*last), static_cast<int>(game_.ranking.size()) - 1};
}

void SnakesRoom::describe(protocol::GameInfo& info) const {
    for (int s = 0; s < snakes::kSeats; ++s) info.snakesPos[s] = shown_[static_cast<std::size_t>(s)];
    info.DP = rolled_ ? game_.dice : 0;
}

}  // namespace server
