#pragma once
// A game server on a loopback port with accounts in memory, and peers that speak to it as the game does;
// the test's loop turns both, as the server's loop and the game's frames would.
#include <boost/asio/io_context.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "net/socket_io_client.h"
#include "net/socket_io_server.h"
#include "server/account_store.h"
#include "server/game_server.h"

namespace server::testing {

/// Rooms that never fill with the computer, and every pause of a match a thousand times shorter.
inline constexpr ServerOptions kNoComputerFill{.fillAfter = std::chrono::hours(1), .timeScale = 1000};

/// One game client: every event it receives, in order, with its raw data.
struct Peer {
    net::SocketIoClient client;
    std::vector<std::pair<std::string, std::string>> events;

    /// How many events of this name have arrived.
    int count(std::string_view name) const;
    /// The data of the last event of this name.
    std::optional<std::string> last(std::string_view name) const;
};

class ServerFixture {
  public:
    explicit ServerFixture(ServerOptions options = {}, const std::string& dbPath = ":memory:");

    /// A connected peer that has received the server's greeting; it lives as long as the fixture.
    Peer& connect();
    /// A connected peer that has logged in as `id` with `coin` (which counts for a new account only).
    Peer& signedIn(const std::string& id, int coin = 10000);
    /// Turns the server and every peer until `done` holds; false after `bound`, far beyond what working
    /// code needs.
    bool until(const std::function<bool()>& done, std::chrono::seconds bound = std::chrono::seconds(10));
    /// Turns everything for a short while, long enough for a reply that should not come.
    void settle();

    AccountStore& accounts() { return accounts_; }

  private:
    void turn();

    boost::asio::io_context context_;
    AccountStore accounts_;
    net::SocketIoServer wire_;
    GameServer server_;
    std::vector<std::unique_ptr<Peer>> peers_;  // last: the clients go before the server
};

}  // namespace server::testing
