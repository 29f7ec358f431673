// The snapshot that answers "RC" shows the match as the room has told it so far. The rules settle a roll
// with one movable token, or none, at once, while its move and the next turn are still being paced to
// the clients: a snapshot read from the rules would show that move, and the "CT" or "SNLCM" that follows
// would have every client that came back play it a second time.
#include <gtest/gtest.h>

#include <array>
#include <boost/asio/io_context.hpp>
#include <chrono>
#include <string>
#include <vector>

#include "protocol/events.h"
#include "protocol/snapshot.h"
#include "rules/ludo/table.h"
#include "rules/snakes/game.h"
#include "server/ludo_room.h"
#include "server/snakes_room.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr net::ConnectionId kWatcher = 1;   // sees every event as the room paces it
constexpr net::ConnectionId kReturner = 2;  // asks for the room back after every roll
constexpr int kSeats = 4;

struct Sent {
    net::ConnectionId to = 0;
    std::string name;
    std::string data;
};

class Recorder final : public RoomHost {
  public:
    void send(net::ConnectionId to, std::string_view name, const std::string& data) override {
        sent.push_back({to, std::string(name), data});
    }
    std::string computerHandle() override { return "computer"; }
    bool book(const std::string&, const Booking&, bool, const std::string&, StakeChange, int) override {
        return true;
    }
    void mayBeDone(const std::string&) override {}
    void forget(const std::string&) override {}

    std::vector<Sent> sent;
};

/// The watcher's board, replayed from the events as a client replays them.
class Screen {
  public:
    virtual ~Screen() = default;
    void see(const Sent& event) {
        if (event.name == protocol::event::kCurrentPlayer) {
            turn = protocol::readCurrentPlayer(event.data).value().seat;
        } else if (event.name == protocol::event::kDicePoint) {
            dice = protocol::readDicePoint(event.data).value().value;
        } else {
            move(event);
        }
    }
    /// Empty when the snapshot shows this board; else the first token that differs.
    virtual std::string differsFrom(const protocol::GameInfo& info) const = 0;

    rules::ServerSeat turn{-1};
    int dice = 0;

  protected:
    virtual void move(const Sent& event) = 0;
};

class LudoScreen final : public Screen {
  public:
    LudoScreen() { table.board = rules::ludo::Board::withSeats(kSeats); }
    std::string differsFrom(const protocol::GameInfo& info) const override {
        for (int s = 0; s < kSeats; ++s) {
            const auto& sent = info.ludoPos[static_cast<std::size_t>(s)];
            for (int t = 0; t < rules::ludo::kTokens; ++t) {
                const int shown = table.at(rules::LocalSeat{s}, rules::TokenIndex{t}).tag();
                const int snapshot =
                    t < static_cast<int>(sent.size()) ? sent[static_cast<std::size_t>(t)].tag() : -2;
                if (shown != snapshot) {
                    return "seat " + std::to_string(s) + " token " + std::to_string(t) + ": shown " +
                           std::to_string(shown) + ", snapshot " + std::to_string(snapshot);
                }
            }
        }
        return {};
    }

  private:
    void move(const Sent& event) override {
        if (event.name != protocol::event::kCoinMove) return;
        const auto ct = protocol::readCoinMove(event.data).value();
        table = rules::ludo::moveToken(table, rules::LocalSeat{ct.pNo.value}, ct.pCNo, dice).table;
    }
    rules::ludo::Table table;
};

class SnakesScreen final : public Screen {
  public:
    std::string differsFrom(const protocol::GameInfo& info) const override {
        for (int s = 0; s < kSeats; ++s) {
            const auto sent = info.snakesPos[static_cast<std::size_t>(s)];
            const rules::snakes::Square shown = tokens[static_cast<std::size_t>(s)];
            if (!sent || *sent != shown) {
                return "seat " + std::to_string(s) + ": shown " + std::to_string(shown.tag()) +
                       ", snapshot " + (sent ? std::to_string(sent->tag()) : std::string("none"));
            }
        }
        return {};
    }

  private:
    void move(const Sent& event) override {
        if (event.name != protocol::event::kSnakesMove) return;
        auto& token = tokens.at(static_cast<std::size_t>(turn.value));
        token = rules::snakes::moveToken(board, token, dice).to;
    }
    rules::snakes::Board board = rules::snakes::Board::standard();
    std::array<rules::snakes::Square, kSeats> tokens{};
};

/// Plays a two-player room to its end, one paced step at a time, with nobody tapping. After each roll the
/// returning seat asks for the room back: its snapshot and its turn must be what the watcher was shown.
/// Gives the number of snapshots compared.
int playComparingSnapshots(boost::asio::io_context& context, Room& room, Recorder& wire, Screen& screen) {
    room.join(RoomPlayer{kWatcher, "acct-w", "handle-w"});
    room.join(RoomPlayer{kReturner, "acct-r", "handle-r"});
    const protocol::SnapshotTable table{room.key().game, kSeats};
    std::size_t read = 0;
    int compared = 0;
    bool over = false;
    for (int steps = 0; !over && steps < 1000000 && context.run_one() != 0; ++steps) {
        bool rolled = false;
        for (; read < wire.sent.size(); ++read) {
            const Sent& event = wire.sent[read];
            if (event.to != kWatcher) continue;
            screen.see(event);
            rolled = event.name == protocol::event::kDicePoint;
            over = over || event.name == protocol::event::kGameFinish;
        }
        // A seat whose place is decided is not put back.
        if (!rolled || !room.reconnect(kReturner, "acct-r")) continue;
        const Sent& snapshot = wire.sent.at(read);
        EXPECT_EQ(snapshot.name, protocol::event::kGameInfo);
        const auto info = protocol::readGameInfo(snapshot.data, table);
        if (!info) {
            ADD_FAILURE() << "unreadable snapshot " << snapshot.data;
            return compared;
        }
        ++compared;
        EXPECT_EQ(info->DP, screen.dice);
        const std::string differs = screen.differsFrom(*info);
        EXPECT_TRUE(differs.empty()) << "snapshot " << compared << ", after a " << screen.dice << ": "
                                     << differs;
        for (std::size_t i = read + 1; i < wire.sent.size(); ++i) {
            if (wire.sent[i].name != protocol::event::kCurrentPlayer) continue;
            EXPECT_EQ(protocol::readCurrentPlayer(wire.sent[i].data).value().seat, screen.turn)
                << "snapshot " << compared << " names another seat on turn";
        }
        if (::testing::Test::HasFailure()) return compared;
        read = wire.sent.size();
    }
    EXPECT_TRUE(over) << "the match did not end";
    return compared;
}

// Quick pauses; the watcher's turn time is far shorter than a step of this test, so the room plays for
// both seats after their first turn.
constexpr RoomTiming kQuick{.fillAfter = 3600s, .timeScale = 1e6};

TEST(RoomSnapshots, ALudoSnapshotShowsNoMoveBeforeItsCoinMove) {
    boost::asio::io_context context;
    Recorder wire;
    LudoRoom room(context, "R1", RoomKey{protocol::Game::Ludo, 2, 500, RuleMode::Classic}, RoomKind::Random,
                  kQuick, wire);
    LudoScreen screen;
    EXPECT_GT(playComparingSnapshots(context, room, wire, screen), 10);
}

TEST(RoomSnapshots, ASnakesSnapshotShowsNoMoveBeforeItsMoveEvent) {
    boost::asio::io_context context;
    Recorder wire;
    SnakesRoom room(context, "R2", RoomKey{protocol::Game::Snakes, 2, 500, RuleMode::Classic},
                    RoomKind::Random, kQuick, wire);
    SnakesScreen screen;
    EXPECT_GT(playComparingSnapshots(context, room, wire, screen), 10);
}

}  // namespace
}  // namespace server
