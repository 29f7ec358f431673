/*
 * Runs a game server and its clients from the test's own loop. turn() lets the io_context handle
 * what is ready and then polls each peer; until() and settle() repeat that with a millisecond's
 * sleep between rounds. A peer's handlers append what arrives to its events, which count() and
 * last() read. The fixture runs the context nowhere but in turn(), so a test must go through
 * until() or settle() before it looks for a reply.
 */
#include "server_fixture.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "protocol/event_names.h"
#include "protocol/requests.h"

namespace server::testing {
namespace {

using namespace std::chrono_literals;

net::SocketIoServerOptions loopback() {
    net::SocketIoServerOptions options;
    options.host = "127.0.0.1";
    // Port 0 lets the system choose a free port, so tests running side by side do not collide;
    // connect() asks wire_ for the number.
    options.port = 0;
    return options;
}

// Every event that the game registers a handler for.
constexpr std::string_view kEvents[] = {
    protocol::event::kServerConfirm,  protocol::event::kRoomName,       protocol::event::kGameStart,
    protocol::event::kDicePoint,      protocol::event::kCurrentPlayer,  protocol::event::kMovableCoins,
    protocol::event::kCoinMove,       protocol::event::kPlayerWin,      protocol::event::kOtherPlayers,
    protocol::event::kUserInfo,       protocol::event::kGameInfo,       protocol::event::kRoomCheck,
    protocol::event::kMyInfo,         protocol::event::kJoinAnswer,     protocol::event::kFriendGameStart,
    protocol::event::kFriendRoomBack, protocol::event::kRoomDeleted,    protocol::event::kWinCoinUpdate,
    protocol::event::kLatestVersion,  protocol::event::kPlayerLeft,     protocol::event::kSnakesMove,
    protocol::event::kLeaderBoard,    protocol::event::kReceiveMessage, protocol::event::kGameFinish,
    protocol::event::kSetAuto,
};

}  // namespace

int Peer::count(std::string_view name) const {
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.first == name; }));
}

std::optional<std::string> Peer::last(std::string_view name) const {
    // Searches from the newest back: after two "curP" events the data of the second is returned.
    for (auto e = events.rbegin(); e != events.rend(); ++e) {
        if (e->first == name) return e->second;
    }
    return std::nullopt;
}

ServerFixture::ServerFixture(ServerOptions options, const std::string& dbPath)
    : accounts_(dbPath), wire_(context_, loopback()), server_(context_, wire_, accounts_, options) {}

Peer& ServerFixture::signedIn(const std::string& id, int coin) {
    Peer& peer = connect();
    peer.client.emit(protocol::event::kLogIn,
                     protocol::write(protocol::LogIn{id, "Name of " + id, {"3"}, coin}));
    until([&] { return peer.count(protocol::event::kMyInfo) == 1; });
    return peer;
}

Peer& ServerFixture::connect() {
    // The handlers and the caller keep this address. It stays valid as peers_ grows, because the
    // vector then moves the unique_ptrs and not the peers.
    Peer* raw = peers_.emplace_back(std::make_unique<Peer>()).get();
    // Handlers are in place before connecting, so the greeting awaited below cannot be missed.
    for (std::string_view name : kEvents) {
        raw->client.on(std::string(name),
                       [raw, name](const std::string& data) { raw->events.emplace_back(name, data); });
    }
    raw->client.connect("http://127.0.0.1:" + std::to_string(wire_.port()));
    until([raw] { return raw->count(protocol::event::kLatestVersion) == 1; });
    return *raw;
}

void ServerFixture::turn() {
    // An io_context that runs out of work is stopped, and poll() would then do nothing until
    // restart().
    if (context_.stopped()) context_.restart();
    context_.poll();
    for (const auto& peer : peers_) peer->client.poll();
}

bool ServerFixture::until(const std::function<bool()>& done, std::chrono::seconds bound) {
    const auto giveUp = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        turn();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void ServerFixture::settle() {
    const auto end = std::chrono::steady_clock::now() + 100ms;
    while (std::chrono::steady_clock::now() < end) {
        turn();
        std::this_thread::sleep_for(1ms);
    }
}

}  // namespace server::testing
