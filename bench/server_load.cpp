// Load on the game server over loopback: 2,000 connections playing Ludo in 500 rooms of four against
// the real server program. Prints the 99th percentile from a "dice" request to its "DP" and the
// server's memory, and fails when either is over its bound.
//
//   bench_server_load [--server PROGRAM] [--connections N] [--seconds S] [--time-scale X]
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "net/socket_io_client.h"
#include "protocol/event_names.h"
#include "protocol/events.h"
#include "protocol/requests.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr double kLatencyBoundMs = 10;
// 153,600 kB, held against the server's peak and not against what it holds when the timing ends.
constexpr long kMemoryBoundKb = 150L * 1024;
constexpr int kRoomSize = 4;

sockaddr* asSocketAddress(sockaddr_in& address) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): bind and getsockname take a sockaddr*
    return reinterpret_cast<sockaddr*>(&address);
}

/// A port that nothing listens on right now, 0 when none could be had.
uint16_t freePort() {
    // Binding to port 0, which the zeroed address asks for, makes the kernel pick a free port, and
    // getsockname reads back which one. The socket is closed before returning so that the server
    // can bind the port itself. If the socket cannot be made, bind fails on the bad descriptor and
    // the result is 0.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    const bool named = ::bind(fd, asSocketAddress(address), size) == 0 &&
                       ::getsockname(fd, asSocketAddress(address), &size) == 0;
    ::close(fd);
    return named ? ntohs(address.sin_port) : 0;
}

// Starts args[0] as a child process and returns its pid to the parent. The arguments come by value
// because execv wants pointers to mutable characters and a null pointer after the last one.
pid_t spawn(std::vector<std::string> args) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Only reached when execv fails. _exit skips the exit handlers and the stdio buffers that the
    // child copied from the parent; 127 is the shell's status for a command that was not found.
    _exit(127);
}

/// A field of /proc/PID/status in kB, 0 when it cannot be read.
long statusKb(pid_t pid, const std::string& field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);) {
        // The search is pinned to position 0, so this is a prefix test, and the colon stops a
        // field from matching a longer name. stol skips the blanks and stops at the unit: "VmRSS:
        // 2048 kB" gives 2048.
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    }
    return 0;
}

/// One player: plays its own seat as the game does, and times its rolls.
struct Player {
    net::SocketIoClient wire;
    std::string id;
    std::string room;
    rules::ServerSeat seat{0};
    bool loggedIn = false;
    bool started = false;
    // Set while a roll of this player awaits its "DP", empty otherwise.
    std::optional<Clock::time_point> rolledAt;
    // This and `measuring` are borrowed: the vector belongs to main and is shared by the players
    // of one thread. Both must be set before events arrive, as the "DP" handler dereferences them.
    std::vector<double>* latencies = nullptr;
    const std::atomic<bool>* measuring = nullptr;

    // Asks for a seat in a room of four. It is sent once after login and again after each finished
    // match, which keeps the connection under load for the whole run.
    void play() {
        protocol::Play request;
        request._id = id;
        request.roomSize = kRoomSize;
        request.bootvalue = 500;
        started = false;
        wire.emit(protocol::event::kPlay, protocol::write(request));
    }

    // Registers the handlers that drive the player from here on: each one reacts to a server
    // event, and no other code makes its moves. They capture `this`, so a player must not change
    // its address afterwards.
    void attach() {
        wire.on("MI", [this](const std::string&) { loggedIn = true; });
        wire.on("roomName", [this](const std::string& data) {
            if (const auto name = protocol::readRoomName(data)) {
                room = name->rID;
                seat = name->myNo;
            }
        });
        wire.on("GS", [this](const std::string&) { started = true; });
        wire.on("curP", [this](const std::string& data) {
            const auto turn = protocol::readCurrentPlayer(data);
            // Turns of the other seats are ignored, so that a player rolls only for the seat
            // "roomName" gave it.
            if (!turn || turn->seat != seat) return;
            // Stamped before the request is written and sent, so the time spent on that counts
            // towards the latency.
            rolledAt = Clock::now();
            wire.emit(protocol::event::kDice, protocol::write(protocol::Dice{room}));
        });
        wire.on("DP", [this](const std::string&) {
            // A "DP" with no roll of this player pending is not an answer to it and gives no
            // sample.
            if (!rolledAt) return;
            // The moment of the answer decides: a roll sent just before the timing starts still
            // counts if its "DP" comes after, and one answered after the end does not. The stamp
            // is cleared either way, so no roll is counted twice.
            if (measuring->load()) {
                latencies->push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - *rolledAt).count());
            }
            rolledAt.reset();
        });
        wire.on("CCMP", [this](const std::string& data) {
            const auto movable = protocol::readMovableCoins(data);
            // With two or more coins to choose from, the first is touched. With one or none,
            // nothing is sent.
            if (movable && movable->movable.count() > 1) {
                wire.emit(protocol::event::kCoinTouch,
                          protocol::write(protocol::CoinTouch{room, seat, movable->movable.first()}));
            }
        });
        wire.on("setAuto", [this](const std::string& data) {
            const auto marked = protocol::readSetAuto(data);
            if (marked && marked->seat == seat) {
                wire.emit(protocol::event::kUpdateIsAuto,
                          protocol::write(protocol::UpdateIsAuto{room, seat}));
            }
        });
        wire.on("gameFinish", [this](const std::string&) { play(); });
    }
};

// What main and the client threads share. The url is written before the threads start and only
// read afterwards; the rest changes while they run and is therefore atomic.
struct Shared {
    std::string url;
    std::atomic<int> seated{0};
    std::atomic<int> failed{0};
    std::atomic<bool> measuring{false};
    std::atomic<bool> stop{false};
};

// Connects and seats its players a batch at a time, then plays until told to stop.
void runPlayers(Shared& shared, int first, int count, std::vector<double>& latencies,
                std::vector<double>& passes) {
    // Held by pointer so that players stay where they are when the vector grows, as their handlers
    // keep their address.
    std::vector<std::unique_ptr<Player>> players;
    // Polls all of this thread's players, not just the newest batch, so those already seated keep
    // playing while later ones connect.
    const auto pollAll = [&] {
        for (const auto& player : players) player->wire.poll();
    };
    constexpr int kBatch = 25;
    for (int begin = 0; begin < count; begin += kBatch) {
        const size_t from = players.size();
        for (int i = begin; i < std::min(count, begin + kBatch); ++i) {
            auto player = std::make_unique<Player>();
            player->id = "load-" + std::to_string(first + i);
            player->latencies = &latencies;
            player->measuring = &shared.measuring;
            // Handlers go in before the connection is opened, so that no event can arrive without
            // one.
            player->attach();
            player->wire.connect(shared.url);
            players.push_back(std::move(player));
        }
        // One deadline covers both the connecting and the login of a batch: if connecting takes 20
        // s, 10 s are left for the logins.
        const auto giveUp = Clock::now() + 30s;
        const auto batchDone = [&](auto&& test) {
            return std::all_of(players.begin() + static_cast<long>(from), players.end(), test);
        };
        while (!batchDone([](const auto& p) { return p->wire.isConnected(); }) && Clock::now() < giveUp) {
            pollAll();
        }
        for (size_t i = from; i < players.size(); ++i) {
            players[i]->wire.emit(protocol::event::kLogIn,
                                  protocol::write(protocol::LogIn{players[i]->id, "Load", {"2"}, 1000000}));
        }
        while (!batchDone([](const auto& p) { return p->loggedIn; }) && Clock::now() < giveUp) pollAll();
        // Each player adds to exactly one of the two counters, which is how main knows that
        // setting up is over. A failed player stays in the list and is still polled.
        for (size_t i = from; i < players.size(); ++i) {
            if (players[i]->loggedIn) {
                players[i]->play();
                ++shared.seated;
            } else {
                ++shared.failed;
            }
        }
    }
    // The players yield the processor between passes and run below the server's priority: the bench
    // measures the server, not a contest for the processor with its own load.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
    while (!shared.stop.load()) {
        const auto begin = Clock::now();
        pollAll();
        std::this_thread::sleep_for(100us);
        // The pass includes the sleep, so a recorded pass is never shorter than 0.1 ms.
        if (shared.measuring.load()) {
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
            passes.push_back(ms);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape): a fault aborts with its message
    CLI::App app{"Load on the game server over loopback"};
    std::string program = TAVLOMI_SERVER_BINARY;
    int connections = 2000;
    double seconds = 20;
    double timeScale = 4;
    int threads = 8;
    app.add_option("--server", program, "the server program")->capture_default_str();
    app.add_option("--connections", connections, "players, four to a room")->capture_default_str();
    app.add_option("--seconds", seconds, "how long the rolls are timed")->capture_default_str();
    app.add_option("--time-scale", timeScale, "the server's game clock runs this much faster")
        ->capture_default_str();
    app.add_option("--threads", threads, "client threads")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    // The process id in the name keeps the databases of simultaneous runs apart.
    const fs::path dir = fs::temp_directory_path() / ("tavlomi-load-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const uint16_t port = freePort();
    const pid_t server = spawn({program, "--port", std::to_string(port), "--db", (dir / "load.db").string(),
                                "--fill-after", "3600", "--time-scale", std::to_string(timeScale)});
    // Gives the server time to start listening before the first player connects.
    std::this_thread::sleep_for(300ms);

    Shared shared;
    shared.url = "http://127.0.0.1:" + std::to_string(port);
    // Sized before the threads start and not resized later, because each thread holds a reference
    // to its own element. With a vector each, the threads need no lock.
    std::vector<std::vector<double>> latencies(static_cast<size_t>(threads));
    std::vector<std::vector<double>> passes(static_cast<size_t>(threads));
    std::vector<std::thread> workers;
    const int share = connections / threads;
    for (int t = 0; t < threads; ++t) {
        // The last thread also takes the remainder: 2,003 players on 8 threads make seven shares
        // of 250 and one of 253. Starting each at t * share keeps the player ids distinct.
        const int count = t == threads - 1 ? connections - share * (threads - 1) : share;
        workers.emplace_back(runPlayers, std::ref(shared), t * share, count,
                             std::ref(latencies[static_cast<size_t>(t)]),
                             std::ref(passes[static_cast<size_t>(t)]));
    }
    const auto setUp = Clock::now();
    // Waits until each player is either seated or failed, for five minutes at most.
    while (shared.seated + shared.failed < connections && Clock::now() - setUp < 300s) {
        std::this_thread::sleep_for(10ms);
    }
    const double setUpSeconds = std::chrono::duration<double>(Clock::now() - setUp).count();
    std::this_thread::sleep_for(2s);  // the last rooms start
    shared.measuring = true;
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    shared.measuring = false;
    // Read while the server is still running and the players still play, since the /proc entry
    // goes away with the process. VmHWM is the highest resident size so far, setting up included.
    const long rssKb = statusKb(server, "VmRSS");
    const long peakKb = statusKb(server, "VmHWM");
    shared.stop = true;
    // The sample vectors may be read only after the joins, as the threads append to them until
    // then.
    for (std::thread& worker : workers) worker.join();
    kill(server, SIGTERM);
    // The server's exit is awaited before its database directory is removed.
    waitpid(server, nullptr, 0);
    fs::remove_all(dir);

    std::vector<double> all;
    for (const auto& part : latencies) all.insert(all.end(), part.begin(), part.end());
    std::sort(all.begin(), all.end());
    // Picks a sample by truncated rank from the sorted list: with 200 rolls, 0.99 * 199 = 197.01
    // takes index 197. No rolls give 0.
    const auto at = [&](double q) {
        return all.empty() ? 0.0 : all[static_cast<size_t>(q * static_cast<double>(all.size() - 1))];
    };
    // The number of rooms is worked out from the seated players, not asked of the server: 1,998
    // seated print as 499.
    std::printf("connections %d seated, %d failed, in %d rooms; set up in %.1f s\n", shared.seated.load(),
                shared.failed.load(), shared.seated.load() / kRoomSize, setUpSeconds);
    std::printf("dice to DP over %.0f s: %zu rolls, p50 %.2f ms, p99 %.2f ms, max %.2f ms (bound %.0f ms)\n",
                seconds, all.size(), at(0.5), at(0.99), all.empty() ? 0.0 : all.back(), kLatencyBoundMs);
    std::vector<double> pass;
    for (const auto& part : passes) pass.insert(pass.end(), part.begin(), part.end());
    std::sort(pass.begin(), pass.end());
    // An empty list has no element to index. For any other size, size * 99 / 100 stays below size.
    if (!pass.empty()) {
        std::printf("client poll pass: p50 %.2f ms, p99 %.2f ms\n", pass[pass.size() / 2],
                    pass[pass.size() * 99 / 100]);
    }
    std::printf("server memory: %ld kB resident, %ld kB at most (bound %ld kB)\n", rssKb, peakKb,
                kMemoryBoundKb);
    // The test for rolls is needed because at() gives 0 without any, which would pass as a perfect
    // latency. Both bounds are strict, so a 99th percentile of exactly 10 ms fails.
    const bool within =
        shared.failed == 0 && !all.empty() && at(0.99) < kLatencyBoundMs && peakKb < kMemoryBoundKb;
    std::printf("%s\n", within ? "within bounds" : "OUT OF BOUNDS");
    return within ? 0 : 1;
}
