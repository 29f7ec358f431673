#include "server/game_server.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "net/wire_json.h"
#include "protocol/event_names.h"
#include "protocol/events.h"
#include "protocol/requests.h"
#include "server/ludo_room.h"

namespace server {
namespace {

/// What a connection has said about itself.
struct Session {
    std::string accountId;  ///< empty until a request names a non-blank account
};

bool isBlank(std::string_view id) {
    return id.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

/// Public handles start with a character that no login accepts, so that a handle never logs in.
constexpr char kHandleMark = '~';
constexpr std::string_view kComputerName = "Computer";

int percent(int part, int whole) {
    return whole > 0 ? static_cast<int>(100LL * part / whole) : 0;
}

}  // namespace

struct GameServer::Impl {
    using Handler = void (Impl::*)(net::ConnectionId, const std::string&);

    Impl(boost::asio::io_context& c, net::SocketIoServer& w, AccountStore& a, ServerOptions o)
        : context(c), wire(w), accounts(a), options(o) {
        handlers = {
            {protocol::event::kLogIn, &Impl::onLogIn},
            {protocol::event::kUpdateAllUserData, &Impl::onUpdateAll},
            {protocol::event::kGetUserInfo, &Impl::onGetUserInfo},
            {protocol::event::kPlay, &Impl::onPlay},
            {protocol::event::kDice, &Impl::onDice},
            {protocol::event::kCoinTouch, &Impl::onCoinTouch},
            {protocol::event::kUpdateIsAuto, &Impl::onUpdateIsAuto},
            {protocol::event::kLeaveGame, &Impl::onLeaveGame},
        };
    }

    void connected(net::ConnectionId id) {
        sessions[id] = Session{};
        send(id, protocol::write(protocol::ServerConfirm{}), protocol::ServerConfirm::kEvent);
        send(id, protocol::write(protocol::LatestVersion{options.latestVersion}),
             protocol::LatestVersion::kEvent);
    }

    void disconnected(net::ConnectionId id) {
        sessions.erase(id);
        for (const auto& room : rooms) room->drop(id);
        sweep();
    }

    /// Rooms are dropped only here, from the wire's callbacks, never from inside a room's own.
    void sweep() {
        std::erase_if(rooms, [this](const std::unique_ptr<LudoRoom>& room) {
            if (!room->isDone()) return false;
            for (const std::string& handle : room->handles()) handles.erase(handle);
            return true;
        });
    }

    // The first check: the client sends every payload as one JSON string holding the request's text.
    void event(net::ConnectionId id, const std::string& name, const std::string& data) {
        const auto handler = handlers.find(name);
        if (handler == handlers.end()) return;
        sweep();
        std::optional<std::string> text = net::wire_json::unquote(data);
        if (!text) {
            spdlog::warn("request {} refused: payload is not a text", name);
            return;
        }
        (this->*handler->second)(id, *text);
    }

    void send(net::ConnectionId id, const std::string& data, std::string_view name) {
        wire.emit(id, name, data);
    }

    /// The account check: a blank id binds nothing, the first other id binds the connection, and a
    /// connection never speaks for an account other than its own.
    bool claim(net::ConnectionId id, const std::string& accountId, std::string_view request) {
        Session& session = sessions[id];
        if (isBlank(accountId) || accountId.front() == kHandleMark) {
            spdlog::warn("request {} refused: no account", request);
            return false;
        }
        if (session.accountId.empty()) session.accountId = accountId;
        if (session.accountId != accountId) {
            spdlog::warn("request {} refused: another connection's account", request);
            return false;
        }
        return true;
    }

    template <class Request>
    std::optional<Request> read(protocol::Parsed<Request> parsed) {
        if (!parsed) {
            spdlog::warn("request {} refused: {}", Request::kEvent, parsed.error());
            return std::nullopt;
        }
        return *parsed;
    }

    void onLogIn(net::ConnectionId id, const std::string& text) {
        const auto request = read(protocol::readLogIn(text));
        if (!request || !claim(id, request->uID, request->kEvent)) return;
        if (const std::optional<Account> account = accounts.logIn(*request)) {
            send(id, protocol::write(*account), protocol::MyInfo::kEvent);
        }
    }

    void onUpdateAll(net::ConnectionId id, const std::string& text) {
        const auto request = read(protocol::readUpdateAllUserData(text));
        if (!request || !claim(id, request->uId, request->kEvent)) return;
        accounts.updateAll(*request);
    }

    void onGetUserInfo(net::ConnectionId id, const std::string& text) {
        const auto request = read(protocol::readGetUserInfo(text));
        if (!request) return;
        send(id, protocol::write(userInfo(request->id, sessions[id].accountId)), protocol::UserInfo::kEvent);
    }

    void onPlay(net::ConnectionId id, const std::string& text) {
        const auto request = read(protocol::readPlay(text));
        if (!request || !claim(id, request->_id, request->kEvent)) return;
        if (request->PM != protocol::Game::Ludo) {
            spdlog::warn("request play refused: only Ludo rooms are served");
            return;
        }
        if (roomOf(id)) {
            spdlog::warn("request play refused: already in a room");
            return;
        }
        const RoomKey key{request->PM, request->roomSize, request->bootvalue, request->LT};
        auto open = std::find_if(rooms.begin(), rooms.end(),
                                 [&](const auto& room) { return room->isOpen() && room->key() == key; });
        if (open == rooms.end()) {
            rooms.push_back(std::make_unique<LudoRoom>(
                context, "R" + token(12), key, RoomTiming{options.fillAfter, options.timeScale},
                [this](net::ConnectionId to, std::string_view name, const std::string& data) {
                    send(to, data, name);
                },
                [this] { return newHandle(""); }));
            open = std::prev(rooms.end());
        }
        (*open)->join(RoomPlayer{id, request->_id, newHandle(request->_id)});
    }

    void onDice(net::ConnectionId id, const std::string& text) {
        const auto request = read(protocol::readDice(text));
        LudoRoom* room = request ? roomOf(id) : nullptr;
        if (room && room->id() == request->rID) room->roll(id);
    }

    void onCoinTouch(net::ConnectionId id, const std::string& text) {
        const auto request = read(protocol::readCoinTouch(text));
        LudoRoom* room = request ? roomOf(id) : nullptr;
        if (room && room->id() == request->rID) room->choose(id, request->pNo, request->pCoinNo);
    }

    void onUpdateIsAuto(net::ConnectionId id, const std::string& text) {
        const auto request = read(protocol::readUpdateIsAuto(text));
        LudoRoom* room = request ? roomOf(id) : nullptr;
        if (room && room->id() == request->rID) room->resume(id, request->pNo);
    }

    // A waiting room frees the seat; in a running match the server plays the seat on.
    void onLeaveGame(net::ConnectionId id, const std::string& text) {
        const auto request = read(protocol::readLeaveGame(text));
        LudoRoom* room = request ? roomOf(id) : nullptr;
        if (room && room->id() == request->room) room->drop(id);
    }

    LudoRoom* roomOf(net::ConnectionId id) const {
        for (const auto& room : rooms)
            if (room->holds(id)) return room.get();
        return nullptr;
    }

    /// Random hexadecimal digits from the operating system.
    std::string token(int digits) {
        static constexpr char kHex[] = "0123456789abcdef";
        std::string text;
        for (int i = 0; i < digits; ++i) text += kHex[std::uniform_int_distribution<int>(0, 15)(device)];
        return text;
    }

    /// A new public handle for the account, or for a computer player when `accountId` is empty.
    std::string newHandle(const std::string& accountId) {
        std::string handle = kHandleMark + token(16);
        handles[handle] = accountId;
        return handle;
    }

    /// A player's profile by public handle, or the asking connection's own by its account id.
    protocol::UserInfo userInfo(const std::string& asked, const std::string& own) const {
        protocol::UserInfo info;
        info.id = "0";
        const auto handle = handles.find(asked);
        if (handle != handles.end() && handle->second.empty()) {
            info.id = asked;
            info.name = kComputerName;
            info.pic.text = "1";
            info.lvlNo = 1;
            return info;
        }
        const std::string accountId = handle != handles.end() ? handle->second : asked == own ? own : "";
        const std::optional<Account> account = isBlank(accountId) ? std::nullopt : accounts.find(accountId);
        if (!account) return info;
        const int wins = account->OMPW + account->VFW;
        info.id = asked;
        info.name = account->name;
        info.pic = account->pic;
        info.country = account->Country;
        info.lvlNo = account->LvlNo;
        info.winGame = wins;
        info.winRate = percent(wins, account->OMPPG + account->VFPG);
        info.coin = account->coin;
        return info;
    }

    boost::asio::io_context& context;
    net::SocketIoServer& wire;
    AccountStore& accounts;
    ServerOptions options;
    std::unordered_map<net::ConnectionId, Session> sessions;
    std::unordered_map<std::string_view, Handler> handlers;
    std::vector<std::unique_ptr<LudoRoom>> rooms;
    /// Public handle to account id; an empty id stands for a computer player.
    std::unordered_map<std::string, std::string> handles;
    std::random_device device;
};

GameServer::GameServer(boost::asio::io_context& context, net::SocketIoServer& wire, AccountStore& accounts,
                       ServerOptions options)
    : impl_(std::make_unique<Impl>(context, wire, accounts, options)) {
    Impl* impl = impl_.get();
    wire.onConnect([impl](net::ConnectionId id) { impl->connected(id); });
    wire.onDisconnect([impl](net::ConnectionId id) { impl->disconnected(id); });
    wire.onEvent([impl](net::ConnectionId id, const std::string& name, const std::string& data) {
        impl->event(id, name, data);
    });
}

GameServer::~GameServer() = default;

}  // namespace server
