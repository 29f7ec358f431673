#pragma once
// Inside the game server: the connections, the rooms and the handles, shared by the files that answer
// the requests (game_server.cpp: the wire, accounts and profiles; room_requests.cpp: rooms and turns).
#include <spdlog/spdlog.h>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "net/socket_io_server.h"
#include "protocol/parsed.h"
#include "server/account_store.h"
#include "server/game_server.h"
#include "server/room.h"

namespace server {

/// What a connection has said about itself.
struct Session {
    std::string accountId;  ///< empty until a request names a non-blank account
    bool owedChecked = false;
    /// The room of the connection's latest seat. A connection holds a seat in one room at most, and only
    /// in this one; the room alone knows whether the seat is still the connection's.
    std::string room;
};

struct GameServer::Impl final : RoomHost {
    using Handler = void (Impl::*)(net::ConnectionId, const std::string&);

    Impl(boost::asio::io_context& c, net::SocketIoServer& w, AccountStore& a, ServerOptions o);

    // The wire.
    void connected(net::ConnectionId id);
    void disconnected(net::ConnectionId id);
    void event(net::ConnectionId id, const std::string& name, const std::string& data);
    void sweep();

    // RoomHost.
    void send(net::ConnectionId to, std::string_view name, const std::string& data) override;
    std::string computerHandle() override { return newHandle(""); }
    bool book(const std::string& accountId, const Booking& booking, bool delivered, const std::string& room,
              StakeChange stake, int entry) override;
    void mayBeDone(const std::string& roomId) override { ending.push_back(roomId); }
    void forget(const std::string& handle) override { handles.erase(handle); }

    // The checks every request passes.
    bool claim(net::ConnectionId id, const std::string& accountId, std::string_view request);
    template <class Request>
    std::optional<Request> read(protocol::Parsed<Request> parsed) {
        if (!parsed) {
            spdlog::warn("request {} refused: {}", Request::kEvent, parsed.error());
            return std::nullopt;
        }
        return *parsed;
    }
    /// The connection's room, when it is the one that the request names.
    Room* roomNamed(net::ConnectionId id, const std::string& roomId) const;
    Room* roomOf(net::ConnectionId id) const;

    // Accounts and profiles.
    void onLogIn(net::ConnectionId id, const std::string& text);
    void onUpdateAll(net::ConnectionId id, const std::string& text);
    void onGetUserInfo(net::ConnectionId id, const std::string& text);
    void onLeaderBoard(net::ConnectionId id, const std::string& text);
    void onVsComputer(net::ConnectionId id, const std::string& text);
    void onName(net::ConnectionId id, const std::string& text);
    void onLevel(net::ConnectionId id, const std::string& text);
    void onCoin(net::ConnectionId id, const std::string& text);
    void onPicture(net::ConnectionId id, const std::string& text);
    void onCountry(net::ConnectionId id, const std::string& text);
    /// The account as "MI" gives it, with what it was owed moved into the balances.
    void sendMyInfo(net::ConnectionId id, const std::string& accountId);
    void deliverOwed(net::ConnectionId id);

    // Rooms and turns.
    void onPlay(net::ConnectionId id, const std::string& text);
    void onCreateRoom(net::ConnectionId id, const std::string& text);
    void onJoinRoom(net::ConnectionId id, const std::string& text);
    void onFriendPlay(net::ConnectionId id, const std::string& text);
    void onReconnect(net::ConnectionId id, const std::string& text);
    void onIsRoomThere(net::ConnectionId id, const std::string& text);
    void onLeaveGame(net::ConnectionId id, const std::string& text);
    void onLeaveFriendRoom(net::ConnectionId id, const std::string& text);
    void onDice(net::ConnectionId id, const std::string& text);
    void onCoinTouch(net::ConnectionId id, const std::string& text);
    void onUpdateIsAuto(net::ConnectionId id, const std::string& text);
    void onSendMessage(net::ConnectionId id, const std::string& text);
    Room& openRoom(const std::string& roomId, const RoomKey& key, RoomKind kind);
    /// A waiting random room of that key in which the account holds no seat yet.
    Room* waitingRoom(const RoomKey& key, const std::string& accountId);
    /// A new room's key, or nothing when the request asks for a room that is not served: a size beyond
    /// the game's board or an entry that the game does not offer.
    std::optional<RoomKey> keyOf(const protocol::RoomRequest& request, std::string_view event) const;
    /// Answers a room request that is not served: the match on screen closes as a dismissed room, and its
    /// client pays its entry back to itself.
    void refuseRoom(net::ConnectionId id);
    /// Seats the connection's account in the room, as `Room::join` does, out of the balance that the
    /// server keeps; false, and nothing changed, when it was not seated.
    bool seatIn(Room& room, net::ConnectionId id, const std::string& accountId,
                const std::function<void()>& admitted = {});

    // Names.
    std::string token(int digits);
    std::string friendsCode();
    std::string newHandle(const std::string& accountId);
    protocol::UserInfo userInfo(const std::string& asked, const std::string& own) const;

    boost::asio::io_context& context;
    net::SocketIoServer& wire;
    AccountStore& accounts;
    ServerOptions options;
    std::unordered_map<net::ConnectionId, Session> sessions;
    std::unordered_map<std::string_view, Handler> handlers;
    std::unordered_map<std::string, std::unique_ptr<Room>> rooms;
    /// Rooms that may be done since the last sweep; the sweep looks at these alone.
    std::vector<std::string> ending;
    /// Random rooms opened and perhaps still waiting for players, oldest first.
    std::vector<std::string> waiting;
    /// Public handle to account id; an empty id stands for a computer player.
    std::unordered_map<std::string, std::string> handles;
    std::random_device device;
};

}  // namespace server
