// The server killed at random moments while its rooms book entries, prizes and refunds. After every kill
// the accounts file is whole, and each account's coins add up to what its committed counters say:
//
//   coins + owed + open stakes = start - entry * played + prize * won + entry * refunded stakes
//
// for two-seat random rooms, where only the winner is paid. An entry booked without its counter, a prize
// without its win, or a stake refunded twice breaks the sum.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "net/socket_io_client.h"
#include "protocol/event_names.h"
#include "protocol/requests.h"
#include "rules/prizes.h"

namespace kill_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kStart = 1000000;
constexpr int kEntry = 500;

/// A scripted player: it asks for a room, lets the server play its turns, and asks again at each finish.
struct Player {
    std::string id;
    protocol::Game game;
    net::SocketIoClient wire;
    bool signedIn = false;
    bool awaitingRoom = false;
    // Across restarts: the rooms asked for, and those that answered (their entry is booked by then).
    int* asked;
    int* answered;

    Player(std::string account, protocol::Game kind, int& askedCount, int& answeredCount)
        : id(std::move(account)), game(kind), asked(&askedCount), answered(&answeredCount) {
        wire.on(std::string(protocol::event::kMyInfo), [this](const std::string&) { signedIn = true; });
        wire.on(std::string(protocol::event::kRoomName), [this](const std::string&) {
            if (awaitingRoom) ++*answered;
            awaitingRoom = false;
        });
        wire.on(std::string(protocol::event::kGameFinish), [this](const std::string&) { askForRoom(); });
    }

    void signIn() {
        wire.emit(protocol::event::kLogIn, protocol::write(protocol::LogIn{id, id, {"2"}, kStart}));
    }

    void askForRoom() {
        protocol::Play play;
        play._id = id;
        play.roomSize = 2;
        play.bootvalue = kEntry;
        play.PM = game;
        if (wire.emit(protocol::event::kPlay, protocol::write(play))) {
            ++*asked;
            awaitingRoom = true;
        }
    }
};

/// What the file says of one account.
struct Books {
    long long coin = 0, owed = 0, stakes = 0, played = 0, won = 0;
    int openStakes = 0;
};

long long single(sqlite3* db, const std::string& sql, const std::string& id) {
    sqlite3_stmt* statement = nullptr;
    long long value = -1;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, id.c_str(), -1, SQLITE_TRANSIENT);
        value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
    }
    sqlite3_finalize(statement);
    return value;
}

/// Reads the file as the next start will find it; nothing when it does not open or is damaged.
std::optional<std::map<std::string, Books>> readBooks(const std::string& path,
                                                      const std::vector<std::string>& ids) {
    sqlite3* db = nullptr;
    // Read-write, as the server opens it: a reader must be able to take over the write-ahead log.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return std::nullopt;
    }
    std::optional<std::map<std::string, Books>> all;
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW &&
        std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok") {
        all.emplace();
        for (const std::string& id : ids) {
            Books& b = (*all)[id];
            b.coin = single(db, "SELECT coin FROM accounts WHERE id = ?1", id);
            b.played = single(db, "SELECT omppg + somppg FROM accounts WHERE id = ?1", id);
            b.won = single(db, "SELECT ompw + sompw FROM accounts WHERE id = ?1", id) +
                    single(db, "SELECT COALESCE(SUM(ompw + sompw), 0) FROM owed WHERE id = ?1", id);
            b.owed = single(db, "SELECT COALESCE(SUM(coin), 0) FROM owed WHERE id = ?1", id);
            b.stakes = single(db, "SELECT COALESCE(SUM(entry), 0) FROM stakes WHERE id = ?1", id);
            b.openStakes = static_cast<int>(single(db, "SELECT COUNT(*) FROM stakes WHERE id = ?1", id));
        }
    }
    sqlite3_finalize(check);
    sqlite3_close(db);
    return all;
}

/// `refunded` counts every stake that a start pays back, those open in `b` included.
void expectBooksAddUp(const Books& b, int asked, int answered, int refunded, int prize) {
    EXPECT_LE(b.openStakes, 1) << "one room at a time holds an entry";
    EXPECT_EQ(b.stakes, static_cast<long long>(kEntry) * b.openStakes);
    EXPECT_GE(b.played, answered) << "a room answered without its entry booked";
    EXPECT_LE(b.played, asked) << "an entry booked twice";
    EXPECT_EQ(b.coin + b.owed + b.stakes, kStart - static_cast<long long>(kEntry) * b.played +
                                              static_cast<long long>(prize) * b.won +
                                              static_cast<long long>(kEntry) * refunded)
        << "coins " << b.coin << ", owed " << b.owed << ", stakes " << b.stakes << ", played " << b.played
        << ", won " << b.won;
}

bool connectAll(std::vector<std::unique_ptr<Player>>& players, const std::string& url) {
    const auto giveUp = Clock::now() + 20s;
    while (Clock::now() < giveUp) {
        bool all = true;
        for (auto& p : players) {
            if (!p->wire.isConnected()) {
                p->wire.connect(url);
                const auto wait = Clock::now() + 200ms;
                while (Clock::now() < wait && !p->wire.isConnected()) {
                    p->wire.poll();
                    std::this_thread::sleep_for(1ms);
                }
            }
            all = all && p->wire.isConnected();
        }
        if (all) return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

template <typename Done>
bool pollUntil(std::vector<std::unique_ptr<Player>>& players, Clock::time_point until, Done done) {
    while (!done()) {
        if (Clock::now() > until) return false;
        for (auto& p : players) p->wire.poll();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

TEST(ServerKill, EveryRestartFindsTheBooksAddingUp) {
    const long rounds = environmentNumber("TAVLOMI_KILL_ROUNDS", 100);
    const long seed = environmentNumber("TAVLOMI_KILL_SEED", 1);
    const fs::path dir = fs::temp_directory_path() / ("tavlomi-server-kill-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string db = (dir / "accounts.db").string();
    const std::vector<std::string> ids{"ludo-a", "ludo-b", "ludo-c", "snakes-a", "snakes-b"};
    const int prize = rules::onlinePrize(kEntry, 2);
    ASSERT_GT(prize, 0);
    std::map<std::string, int> asked;
    std::map<std::string, int> answered;
    std::map<std::string, int> refunded;
    std::mt19937 random(static_cast<unsigned>(seed));
    std::uniform_int_distribution<int> killAfterMs(0, 700);
    long long entries = 0;
    long long wins = 0;

    for (long round = 0; round < rounds; ++round) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round) + ", log " +
                     (dir / "server.log").string());
        const uint16_t port = freePort();
        ChildProcess server(
            TAVLOMI_SERVER_BINARY,
            {"--port", std::to_string(port), "--db", db, "--fill-after", "0.05", "--time-scale", "200000"},
            (dir / "server.log").string());
        std::vector<std::unique_ptr<Player>> players;
        for (const std::string& id : ids) {
            const auto game = id.starts_with("ludo") ? protocol::Game::Ludo : protocol::Game::Snakes;
            players.push_back(std::make_unique<Player>(id, game, asked[id], answered[id]));
        }
        ASSERT_TRUE(connectAll(players, "http://127.0.0.1:" + std::to_string(port)))
            << "the server did not come back on its file";
        for (auto& p : players) p->signIn();
        ASSERT_TRUE(pollUntil(players, Clock::now() + 20s, [&] {
            return std::all_of(players.begin(), players.end(), [](const auto& p) { return p->signedIn; });
        })) << "an account could not be read back";
        // The start has paid back the stakes that the kill cut short, and moved nothing else.
        const auto restarted = readBooks(db, ids);
        ASSERT_TRUE(restarted) << "the accounts file does not open whole after the start";
        for (const std::string& id : ids) {
            SCOPED_TRACE(id + " after the start");
            EXPECT_EQ(restarted->at(id).openStakes, 0) << "a stake outlived the start";
            expectBooksAddUp(restarted->at(id), asked[id], answered[id], refunded[id], prize);
        }
        for (auto& p : players) p->askForRoom();
        pollUntil(players, Clock::now() + std::chrono::milliseconds(killAfterMs(random)),
                  [] { return false; });
        server.killNow();

        const auto books = readBooks(db, ids);
        ASSERT_TRUE(books) << "the accounts file does not open whole";
        for (const std::string& id : ids) {
            SCOPED_TRACE(id);
            const Books& b = books->at(id);
            refunded[id] += b.openStakes;
            expectBooksAddUp(b, asked[id], answered[id], refunded[id], prize);
            if (round + 1 == rounds) {
                entries += b.played;
                wins += b.won;
            }
        }
        if (::testing::Test::HasFailure()) break;
    }
    std::printf("%ld kills among %lld entries and %lld prizes\n", rounds, entries, wins);
    // The kills must have fallen among bookings of both kinds, not only before the first one.
    if (rounds >= 10) {
        EXPECT_GT(entries, 0);
        EXPECT_GT(wins, 0);
    }
    if (!::testing::Test::HasFailure()) fs::remove_all(dir);
}

}  // namespace
}  // namespace kill_test
