// The server program: its help, one clear line for a start that cannot work, and booked balances that
// survive a kill in the middle of writing.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "net/socket_io_client.h"
#include "protocol/event_names.h"
#include "protocol/events.h"
#include "protocol/requests.h"

namespace server {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened gives an empty string.
std::string slurp(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Runs the program to its end with `args`, no shell quoting needed for the arguments used here.
Outcome runProgram(const std::string& args) {
    // The process id keeps test processes that run at the same time out of each other's files.
    const fs::path dir = fs::temp_directory_path() / ("tavlomi-run-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string command = std::string(TAVLOMI_SERVER_BINARY) + " " + args + " >" +
                                (dir / "out").string() + " 2>" + (dir / "err").string() + " </dev/null";
    Outcome run;
    const int raw = std::system(command.c_str());
    // system() gives a wait status, not the exit code: on Linux an exit with 1 arrives as 256 and
    // is unpacked to 1 here. A run that did not exit normally stays at -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = slurp(dir / "out");
    run.err = slurp(dir / "err");
    fs::remove_all(dir);
    return run;
}

/// A port that nothing listens on right now.
uint16_t freePort() {
    // Binding to port 0 makes the kernel pick a port, and getsockname() reads it back. The socket
    // is closed again so that the child can bind the same number. The result is 0 if either call
    // fails.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    const bool named = ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                       ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    ::close(fd);
    return named ? ntohs(address.sin_port) : 0;
}

/// The program running as a child process until it is killed.
class Child {
  public:
    // After fork() both processes run this body. The parent holds the child's pid and returns at
    // once; the child sees 0 and goes on to become the server.
    explicit Child(std::vector<std::string> args) : pid_(fork()) {
        if (pid_ != 0) return;
        // execv() wants writable, null-terminated strings with a null pointer at the end of the
        // list. The pointers lead into program and the by-value args, which live until the new
        // program replaces this one.
        std::vector<char*> argv;
        std::string program = TAVLOMI_SERVER_BINARY;
        argv.push_back(program.data());
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only when execv() fails. _exit() ends the copy at once, so it neither runs the
        // remaining tests a second time nor flushes output buffers inherited from the parent.
        _exit(127);
    }
    ~Child() { kill(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // SIGKILL cannot be caught, so the server gets no chance to finish a write or close its
    // database. waitpid() returns once the process is gone, so its port and files can be used
    // again afterwards. Setting pid_ to -1 makes a second call, such as the destructor's, do
    // nothing; the guard matters, since ::kill() with -1 would signal every process it may.
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
};

/// A game client of the child; the test's loop polls it.
struct Client {
    net::SocketIoClient wire;
    std::vector<std::pair<std::string, std::string>> events;

    // The handlers hold this, so a Client must stay where it was built; connected() keeps it
    // behind a unique_ptr. Only these two events are recorded, and last() finds nothing for
    // another name.
    explicit Client(const std::string& url) {
        for (std::string_view name : {protocol::event::kMyInfo, protocol::event::kRoomName}) {
            wire.on(std::string(name),
                    [this, name](const std::string& data) { events.emplace_back(name, data); });
        }
        wire.connect(url);
    }
    std::optional<std::string> last(std::string_view name) const {
        for (auto e = events.rbegin(); e != events.rend(); ++e) {
            if (e->first == name) return e->second;
        }
        return std::nullopt;
    }
};

// Polls only the clients, as the server runs in its own process. done() is called once a round,
// about every millisecond, and may itself send something.
bool until(const std::vector<Client*>& clients, const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        for (Client* client : clients) client->wire.poll();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

/// A connected client, retrying while the child is still starting.
std::unique_ptr<Client> connected(const std::string& url) {
    // Each attempt takes a fresh client and polls it for up to 2 s, then pauses 20 ms. With 200
    // attempts the wait is bounded at about 404 s, after which the caller gets null.
    for (int attempt = 0; attempt < 200; ++attempt) {
        auto client = std::make_unique<Client>(url);
        const auto giveUp = std::chrono::steady_clock::now() + 2s;
        while (std::chrono::steady_clock::now() < giveUp && !client->wire.isConnected()) {
            client->wire.poll();
            std::this_thread::sleep_for(1ms);
        }
        if (client->wire.isConnected()) return client;
        std::this_thread::sleep_for(20ms);
    }
    return nullptr;
}

TEST(ServerProgram, HelpNamesEveryOption) {
    const Outcome run = runProgram("--help");
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--host", "--port", "--db", "--fill-after", "--time-scale"}) {
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    }
}

TEST(ServerProgram, AStartThatCannotWorkIsOneClearLineAndAFailure) {
    const fs::path dir = fs::temp_directory_path() / ("tavlomi-db-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const uint16_t port = freePort();
    Child holder({"--port", std::to_string(port), "--db", (dir / "holder.db").string()});
    // A connection proves that the holder already listens. Without this wait the "port in use"
    // case could take the port itself and keep running, and runProgram() would not return.
    ASSERT_TRUE(connected("http://127.0.0.1:" + std::to_string(port)));

    struct Case {
        const char* what;
        std::string args;
        std::string mentions;
    };
    // The "missing" directory is not created, so no file can be made in it, and the last case
    // gives a directory where a file is needed. Port 0 keeps those two from failing over the port
    // instead.
    const Case cases[] = {
        {"port in use", "--port " + std::to_string(port) + " --db " + (dir / "second.db").string(),
         std::to_string(port)},
        {"unusable database", "--port 0 --db " + (dir / "missing" / "x.db").string(), "x.db"},
        {"not a database", "--port 0 --db " + dir.string(), dir.string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome run = runProgram(c.args);
        EXPECT_NE(run.status, 0);
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
    }
    // The holder keeps its database in dir, so it ends before the directory is removed.
    holder.kill();
    fs::remove_all(dir);
}

// Entries are booked before "roomName" answers; the kill follows at once, while another account's
// statistics are being written. After the restart every entry is there, the cut-short match is paid
// back, and the statistics are whole.
TEST(ServerProgram, BookedBalancesSurviveAKill) {
    const fs::path dir = fs::temp_directory_path() / ("tavlomi-kill-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string db = (dir / "accounts.db").string();
    const uint16_t port = freePort();
    const std::string url = "http://127.0.0.1:" + std::to_string(port);
    // Three players asking for rooms of four leave a seat empty, and the long --fill-after keeps
    // the computer from taking it during the test.
    const std::vector<std::string> args{"--port", std::to_string(port), "--db", db, "--fill-after", "3600"};
    const std::vector<std::string> ids{"acct-1", "acct-2", "acct-3"};
    {
        Child server(args);
        std::vector<std::unique_ptr<Client>> clients;
        std::vector<Client*> all;
        for (const std::string& id : ids) {
            clients.push_back(connected(url));
            ASSERT_TRUE(clients.back());
            all.push_back(clients.back().get());
            clients.back()->wire.emit(protocol::event::kLogIn,
                                      protocol::write(protocol::LogIn{id, id, {"2"}, 10000}));
        }
        auto writer = connected(url);
        ASSERT_TRUE(writer);
        writer->wire.emit(protocol::event::kLogIn, protocol::write(protocol::LogIn{"writer", "w", {"2"}, 1}));
        all.push_back(writer.get());
        // All four logins are answered before the first "play" goes out, so the entries are booked
        // on accounts that exist.
        ASSERT_TRUE(until(all, [&] {
            return std::all_of(all.begin(), all.end(), [](Client* c) { return c->last("MI"); });
        }));
        for (size_t i = 0; i < clients.size(); ++i) {
            protocol::Play play;
            play._id = ids[i];
            play.roomSize = 4;
            play.bootvalue = 2000;
            clients[i]->wire.emit(protocol::event::kPlay, protocol::write(play));
        }
        int written = 0;
        // The condition does work too: each round sends one more update with equal counters, 1 and
        // 1, then 2 and 2, until all three players have their "roomName". Updates are therefore
        // still under way when the kill comes.
        ASSERT_TRUE(until(all, [&] {
            ++written;
            writer->wire.emit(protocol::event::kUpdateVsComputer,
                              protocol::write(protocol::UpdateVsComputer{"writer", written, written, true}));
            return std::all_of(clients.begin(), clients.end(),
                               [](const auto& c) { return c->last("roomName"); });
        }));
        // The clients are still connected here; had they gone first, the server could have handled
        // their leaving before it died.
        server.kill();
    }
    Child server(args);
    for (const std::string& id : ids) {
        auto client = connected(url);
        ASSERT_TRUE(client);
        // The login now offers 1 coin, which counts only for a new account. A lost account would
        // therefore show 1, and an entry not paid back 10000 - 2000 = 8000.
        client->wire.emit(protocol::event::kLogIn, protocol::write(protocol::LogIn{id, id, {"2"}, 1}));
        ASSERT_TRUE(until({client.get()}, [&] { return client->last("MI").has_value(); }));
        const auto info = protocol::readMyInfo(*client->last("MI"));
        EXPECT_EQ(info->coin, 10000) << id;
        // A balance of 10000 would also be read if the entry had never been booked; this count
        // tells the two apart.
        EXPECT_EQ(info->OMPPG, 1) << id;
    }
    auto writer = connected(url);
    writer->wire.emit(protocol::event::kLogIn, protocol::write(protocol::LogIn{"writer", "w", {"2"}, 1}));
    ASSERT_TRUE(until({writer.get()}, [&] { return writer->last("MI").has_value(); }));
    const auto stats = protocol::readMyInfo(*writer->last("MI"));
    // How many updates reached the database is not known, so no fixed number can be expected. Each
    // update carried the same value twice, so unequal counters would mean that one was stored in
    // part.
    EXPECT_EQ(stats->VCPG, stats->VCW);
    server.kill();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace server
