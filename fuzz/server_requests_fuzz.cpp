// The game server's requests as four signed-in players send them, over the real wire on a loopback port.
// An input is a run of requests, one a line: the line's first byte picks the player and the request,
// the rest is its payload. The server must survive every run and still answer afterwards.
#include <spdlog/spdlog.h>

#include <array>
#include <boost/asio/io_context.hpp>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "fuzz/fuzz_check.h"
#include "net/socket_io_client.h"
#include "net/socket_io_server.h"
#include "protocol/event_names.h"
#include "protocol/requests.h"
#include "server/account_store.h"
#include "server/game_server.h"

namespace {

namespace e = protocol::event;

constexpr std::array<std::string_view, 23> kRequests{
    e::kLogIn,          e::kUpdateAllUserData, e::kPlay,         e::kCreateRoom,  e::kJoinRoom,
    e::kFriendPlay,     e::kReconnectToRoom,   e::kIsRoomThere,  e::kLeaveGame,   e::kLeaveFriendRoom,
    e::kDice,           e::kCoinTouch,         e::kUpdateIsAuto, e::kSendMessage, e::kGetUserInfo,
    e::kGetLeaderBoard, e::kUpdateVsComputer,  e::kUpdateName,   e::kUpdateLevel, e::kUpdateCoin,
    e::kUpdatePicture,  e::kUpdateCountry,     e::kFriendList,
};
constexpr std::size_t kPlayers = 4;
/// The players' account ids, which the seeds' payloads name.
constexpr std::array<const char*, kPlayers> kIds{"a", "b", "c", "d"};

struct Player {
    net::SocketIoClient client;
    int answers = 0;  ///< profile answers ("UI"), which close each run
    int greetings = 0;
};

class Harness {
  public:
    Harness()
        : accounts_(":memory:"),
          wire_(context_, wireOptions()),
          server_(context_, wire_, accounts_, options()) {
        for (std::size_t p = 0; p < kPlayers; ++p) connect(p);
    }

    void run(std::string_view input) {
        while (!input.empty()) {
            const std::size_t end = input.find('\n');
            const std::string_view line = input.substr(0, end);
            input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
            if (line.empty()) continue;
            const auto pick = static_cast<unsigned char>(line[0]);
            Player& player = *players_[pick % kPlayers];
            // The client refuses a text that is not UTF-8 before it reaches the wire.
            (void)player.client.emit(kRequests[(pick / kPlayers) % kRequests.size()], line.substr(1));
        }
        // Requests on one connection are handled in order, so each player's next answer closes its run.
        std::array<int, kPlayers> before{};
        for (std::size_t p = 0; p < kPlayers; ++p) {
            if (!players_[p]->client.isConnected()) connect(p);
            before[p] = players_[p]->answers;
            FUZZ_CHECK(players_[p]->client.emit(e::kGetUserInfo, kIds[p]));
        }
        FUZZ_CHECK(until([&] {
            for (std::size_t p = 0; p < kPlayers; ++p)
                if (players_[p]->answers == before[p]) return false;
            return true;
        }));
    }

  private:
    static net::SocketIoServerOptions wireOptions() {
        net::SocketIoServerOptions o;
        o.host = "127.0.0.1";
        o.port = 0;
        // A run sends many requests at once; the rate limit is the wire's own business.
        o.messagesPerSecond = 1e9;
        o.messageBurst = 1e9;
        return o;
    }
    static server::ServerOptions options() {
        server::ServerOptions o;
        o.fillAfter = std::chrono::milliseconds(1);
        o.timeScale = 1000;
        return o;
    }
    void connect(std::size_t p) {
        players_[p] = std::make_unique<Player>();
        Player* player = players_[p].get();
        player->client.on(std::string(e::kUserInfo), [player](const std::string&) { ++player->answers; });
        player->client.on(std::string(e::kLatestVersion),
                          [player](const std::string&) { ++player->greetings; });
        player->client.connect("http://127.0.0.1:" + std::to_string(wire_.port()));
        FUZZ_CHECK(until([player] { return player->greetings > 0; }));
        const std::string login = protocol::write(protocol::LogIn{kIds[p], kIds[p], {"3"}, 10000});
        FUZZ_CHECK(player->client.emit(e::kLogIn, login));
    }
    template <class Done>
    bool until(Done done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            if (context_.stopped()) context_.restart();
            if (context_.poll() == 0) std::this_thread::yield();
            for (const auto& player : players_)
                if (player) player->client.poll();
        }
        return true;
    }

    boost::asio::io_context context_;
    server::AccountStore accounts_;
    net::SocketIoServer wire_;
    server::GameServer server_;
    std::array<std::unique_ptr<Player>, kPlayers> players_;  // last: the clients go before the server
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One server and its players for the whole run, which ends without unwinding.
    static Harness* harness = [] {
        spdlog::set_level(spdlog::level::off);
        return new Harness();
    }();
    harness->run({reinterpret_cast<const char*>(data), size});
    return 0;
}
