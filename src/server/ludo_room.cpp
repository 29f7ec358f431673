/*
 * Runs a Ludo match as a chain of timed steps: a roll, perhaps a choice, then the resolution,
 * which starts the next turn or ends the match. The rules compute each new game state at once,
 * while broadcasts follow at the pace of the clients' animations. So two tables are kept: `game_`
 * is ahead, and `shown_` catches up when a move is announced.
 */
#include "server/ludo_room.h"

#include "protocol/events.h"
#include "rules/ludo/computer.h"
#include "server/system_dice.h"
#include "server/withdraw.h"

namespace server {
namespace {

using rules::ServerSeat;
using rules::TokenIndex;
using rules::ludo::Phase;

// Pauses in seconds at a time scale of 1, each long enough for the client's animation of the event.
constexpr double kDicePause = 1.0;    // the dice spins and lands
constexpr double kThinkPause = 0.8;   // a seat played by the server "looks" at the board
constexpr double kStepPause = 0.25;   // each step of a token move
constexpr double kSettlePause = 0.6;  // captures walk home, the last re-layout
constexpr double kTurnPause = 0.3;    // between a turn's end and the next "curP"
constexpr double kChoiceTime = 11.0;  // the ring that "CCMP" restarts, and a second of grace

// The two seat types carry the same number; only the type changes, so board and wire seats cannot
// be mixed by accident.
rules::LocalSeat rulesSeat(ServerSeat seat) {
    return rules::LocalSeat{seat.value};
}
ServerSeat serverSeat(rules::LocalSeat seat) {
    return ServerSeat{seat.value};
}

}  // namespace

LudoRoom::LudoRoom(boost::asio::io_context& context, std::string id, RoomKey key, RoomKind kind,
                   RoomTiming timing, RoomHost& host)
    : Room(context, std::move(id), key, kind, timing, host), dice_(std::make_unique<SystemDice>()) {}

LudoRoom::~LudoRoom() = default;

void LudoRoom::newMatch(const std::array<SeatType, rules::kMaxSeats>& kinds) {
    rules::ludo::MatchSetup setup;
    setup.seats = rules::ludoBoardSeats(key_.size);
    setup.mode = key_.mode;
    setup.kinds = kinds;
    game_ = rules::ludo::newGame(setup);
    shown_ = game_.table;
}

ServerSeat LudoRoom::currentSeat() const {
    return serverSeat(game_.current);
}
bool LudoRoom::awaitsRoll() const {
    return game_.phase == Phase::Roll;
}
bool LudoRoom::awaitsChoice() const {
    return game_.phase == Phase::Choose;
}
bool LudoRoom::accepts(TokenIndex token) const {
    return game_.movable.has(token);
}
bool LudoRoom::hasFinished(ServerSeat seat) const {
    return game_.hasFinished(rulesSeat(seat));
}

void LudoRoom::rollNow() {
    // No step means that the rules refuse a roll now; nothing is changed or sent.
    auto step = rules::ludo::roll(game_, *dice_);
    if (!step) return;
    game_ = step->game;
    rolled_ = true;
    const rules::ludo::RollRecord& record = step->record;
    broadcast(protocol::DicePoint::kEvent, protocol::write(protocol::DicePoint{record.value}));
    // The record is captured by value because this function has returned by the time the pause
    // ends.
    after(kDicePause, [this, record] {
        if (record.movable.count() > 0) {
            broadcast(protocol::MovableCoins::kEvent,
                      protocol::write(protocol::MovableCoins{record.movable}));
        }
        // Without a choice the roll is already resolved, with or without a move. Otherwise a
        // server-played seat picks after a short pause, and a person gets the choice time.
        if (!record.awaitsChoice) {
            resolve(record.resolution);
        } else if (playedByServer(serverSeat(record.seat))) {
            after(kThinkPause, [this] { chooseNow(std::nullopt); });
        } else {
            awaitPerson(kChoiceTime);
        }
    });
}

// With no token given, the computer's pick is used, or the first movable token if it has none.
// Both fallbacks are evaluated even when a token is given.
void LudoRoom::chooseNow(std::optional<TokenIndex> token) {
    const TokenIndex pick = token.value_or(
        rules::ludo::computerChoice(game_, Difficulty::Medium).value_or(game_.movable.first()));
    auto step = rules::ludo::choose(game_, pick);
    if (!step) return;
    game_ = step->game;
    resolve(step->record);
}

void LudoRoom::resolve(const rules::ludo::Resolution& resolution) {
    double pause = kTurnPause;
    if (resolution.move) {
        const rules::ludo::MoveRecord& move = *resolution.move;
        shown_ = game_.table;
        broadcast(protocol::CoinMove::kEvent,
                  protocol::write(protocol::CoinMove{serverSeat(move.seat), move.token}));
        // A move of six steps waits 0.3 + 6 * 0.25 + 0.6 = 2.4 seconds at scale 1; a turn without
        // a move waits only 0.3.
        pause += kStepPause * static_cast<double>(move.steps.size()) + kSettlePause;
    }
    // Captures a copy, since the reference may point into a record that is gone when the pause
    // ends.
    after(pause, [this, resolution] {
        if (resolution.finish) {
            // Only one announcement is final: when a last place follows, that one carries the flag
            // instead.
            const bool final = resolution.gameOver && !resolution.lastPlace;
            announceFinish(serverSeat(resolution.finish->seat), resolution.finish->place, final);
        }
        if (resolution.lastPlace) {
            // The ranking already includes the last seat, so with four ranked its place is 3,
            // counted from 0.
            const int place = static_cast<int>(game_.ranking.size()) - 1;
            announceFinish(serverSeat(*resolution.lastPlace), place, true);
        }
        if (resolution.gameOver) return finishMatch();
        beginTurn();
    });
}

// Changes `game_` at once. An empty result means that no last seat was decided; otherwise the
// result names that seat and its place.
Room::Withdrawal LudoRoom::withdraw(ServerSeat seat) {
    const auto last = withdrawSeat(game_, rulesSeat(seat));
    if (!last) return {};
    return {true, serverSeat(*last), static_cast<int>(game_.ranking.size()) - 1};
}

// Reads `shown_` rather than `game_.table`, so a snapshot taken during a pause does not reveal a
// move before its "CT".
void LudoRoom::describe(protocol::GameInfo& info) const {
    const int seats = rules::ludoBoardSeats(key_.size);
    for (int s = 0; s < seats; ++s) {
        for (int t = 0; t < rules::ludo::kTokens; ++t) {
            info.ludoPos[s].push_back(shown_.at(rules::LocalSeat{s}, TokenIndex{t}));
        }
        info.IPKAO[s] = shown_.hasCaptured[s];
    }
    info.DP = rolled_ ? game_.dice : 0;
}

// Repeats the movable tokens to this one connection; the game and the other players are untouched.
void LudoRoom::resendTurn(net::ConnectionId connection) const {
    sendTo(connection, protocol::MovableCoins::kEvent,
           protocol::write(protocol::MovableCoins{game_.movable}));
}

}  // namespace server
