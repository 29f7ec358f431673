/*
 * Receives the wire's connect, disconnect and event callbacks and answers them from the accounts
 * and rooms. An event is looked up by name, finished rooms are swept, the payload is unwrapped,
 * the handler runs, and last the account bound to the connection gets what it is owed. Handlers
 * that log in or change a profile pass `claim` first, which ties the session to one account;
 * profile lookups and the leader board need no account. Sessions, rooms and the handles that stand
 * for players in public are shared by all of these steps, so their order within a callback
 * matters.
 */
#include "server/game_server.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>

#include "net/wire_json.h"
#include "protocol/event_names.h"
#include "protocol/events.h"
#include "protocol/requests.h"
#include "server/server_state.h"

namespace server {
namespace {

// An empty id is blank too, which `claim` relies on before it looks at the first character.
bool isBlank(std::string_view id) {
    return id.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

/// Public handles start with a character that no login accepts, so that a handle never logs in.
constexpr char kHandleMark = '~';
constexpr std::string_view kComputerName = "Computer";
constexpr int kLeaderRows = 20;

// Rounds down, so 7 of 9 gives 77. The product is taken in long long and cannot overflow for int
// counters. No games gives 0 instead of a division by zero, and the clamp holds the result at 100
// when the counters claim more wins than games.
int percent(long long part, long long whole) {
    return whole > 0 ? static_cast<int>(std::clamp(100 * part / whole, 0LL, 100LL)) : 0;
}

}  // namespace

GameServer::Impl::Impl(boost::asio::io_context& c, net::SocketIoServer& w, AccountStore& a, ServerOptions o)
    : context(c), wire(w), accounts(a), options(o) {
    namespace e = protocol::event;
    // The only way from an event name to code: a request needs its row here, since `event`
    // silently ignores a name that is not in the table.
    handlers = {
        {e::kLogIn, &Impl::onLogIn},
        {e::kUpdateAllUserData, &Impl::onUpdateAll},
        {e::kGetUserInfo, &Impl::onGetUserInfo},
        {e::kGetLeaderBoard, &Impl::onLeaderBoard},
        {e::kUpdateVsComputer, &Impl::onVsComputer},
        {e::kUpdateName, &Impl::onName},
        {e::kUpdateLevel, &Impl::onLevel},
        {e::kUpdateCoin, &Impl::onCoin},
        {e::kUpdatePicture, &Impl::onPicture},
        {e::kUpdateCountry, &Impl::onCountry},
        {e::kPlay, &Impl::onPlay},
        {e::kCreateRoom, &Impl::onCreateRoom},
        {e::kJoinRoom, &Impl::onJoinRoom},
        {e::kFriendPlay, &Impl::onFriendPlay},
        {e::kReconnectToRoom, &Impl::onReconnect},
        {e::kIsRoomThere, &Impl::onIsRoomThere},
        {e::kLeaveGame, &Impl::onLeaveGame},
        {e::kLeaveFriendRoom, &Impl::onLeaveFriendRoom},
        {e::kDice, &Impl::onDice},
        {e::kCoinTouch, &Impl::onCoinTouch},
        {e::kUpdateIsAuto, &Impl::onUpdateIsAuto},
        {e::kSendMessage, &Impl::onSendMessage},
    };
}

void GameServer::Impl::connected(net::ConnectionId id) {
    sessions[id] = Session{};
    send(id, protocol::ServerConfirm::kEvent, protocol::write(protocol::ServerConfirm{}));
    send(id, protocol::LatestVersion::kEvent,
         protocol::write(protocol::LatestVersion{options.latestVersion}));
}

// The room is told first, because it is found through the connection, whose session is erased
// next. The sweep comes last so that a room which this departure finished goes at once.
void GameServer::Impl::disconnected(net::ConnectionId id) {
    if (Room* room = roomOf(id)) room->drop(id);
    sessions.erase(id);
    sweep();
}

/// Rooms are dropped only here, from the wire's callbacks, never from inside a room's own. A room is
/// done only after it said that it may be, so the sweep costs what changed, not what exists.
void GameServer::Impl::sweep() {
    // The list is emptied before the loop, so ids added from here on wait for the next sweep. An
    // id listed twice is harmless: the second lookup finds no room and is skipped, as is a room
    // that is not done after all.
    for (const std::string& roomId : std::exchange(ending, {})) {
        const auto found = rooms.find(roomId);
        if (found == rooms.end() || !found->second->isDone()) continue;
        // The handles go first, while the room is still there to name them; afterwards `userInfo`
        // answers them as unknown.
        for (const std::string& handle : found->second->handles()) handles.erase(handle);
        rooms.erase(found);
    }
}

// The first check: the client sends every payload as one JSON string holding the request's text.
void GameServer::Impl::event(net::ConnectionId id, const std::string& name, const std::string& data) {
    // Sweeping ahead of the handler means that it meets no room that is already done and listed. A
    // room that finishes during the handler stays until the next event or disconnect.
    const auto handler = handlers.find(name);
    if (handler == handlers.end()) return;
    sweep();
    std::optional<std::string> text = net::wire_json::unquote(data);
    if (!text) {
        spdlog::warn("request {} refused: payload is not a text", name);
        return;
    }
    (this->*handler->second)(id, *text);
    // Runs after the handler because the handler may be what binds the connection. It also puts
    // owed coins on top of a balance or profile that this same request stored, where the request
    // would otherwise overwrite them.
    deliverOwed(id);
}

void GameServer::Impl::send(net::ConnectionId to, std::string_view name, const std::string& data) {
    wire.emit(to, name, data);
}

bool GameServer::Impl::book(const std::string& accountId, const Booking& booking, bool delivered,
                            const std::string& room, StakeChange stake, int entry) {
    return accounts.book(accountId, booking, delivered, room, stake, entry);
}

/// The account check: a blank id binds nothing, the first other id binds the connection, and a
/// connection never speaks for an account other than its own.
bool GameServer::Impl::claim(net::ConnectionId id, const std::string& accountId, std::string_view request) {
    Session& session = sessions[id];
    // The blank test must stay first: `front()` on an empty string is undefined. Refusing the
    // handle mark keeps public handles and account ids apart.
    if (isBlank(accountId) || accountId.front() == kHandleMark) {
        spdlog::warn("request {} refused: no account", request);
        return false;
    }
    // Binds once. After a request for "a", a later one for "b" is refused and the session stays
    // with "a" until the connection ends.
    if (session.accountId.empty()) session.accountId = accountId;
    if (session.accountId != accountId) {
        spdlog::warn("request {} refused: another connection's account", request);
        return false;
    }
    return true;
}

// What an account was owed goes out once per connection, after the first request that binds it: a
// connection that logs in gets it inside "MI" instead.
void GameServer::Impl::deliverOwed(net::ConnectionId id) {
    const auto session = sessions.find(id);
    if (session == sessions.end() || session->second.accountId.empty() || session->second.owedChecked) return;
    // Set before the store is asked and whatever it answers, so that a connection with nothing
    // owed does not cost a query on every later request.
    session->second.owedChecked = true;
    if (const std::optional<Owed> owed = accounts.collect(session->second.accountId)) {
        send(id, Owed::kEvent, protocol::write(*owed));
    }
}

// Collecting comes before reading, so the balance sent already contains what was owed. The
// collected amount is dropped on purpose, and the flag stops `deliverOwed` from announcing it
// again after this handler.
void GameServer::Impl::sendMyInfo(net::ConnectionId id, const std::string& accountId) {
    sessions[id].owedChecked = true;
    accounts.collect(accountId);
    if (const std::optional<Account> account = accounts.find(accountId)) {
        send(id, protocol::MyInfo::kEvent, protocol::write(*account));
    }
}

void GameServer::Impl::onLogIn(net::ConnectionId id, const std::string& text) {
    const auto request = read(protocol::readLogIn(text));
    if (!request || !claim(id, request->uID, request->kEvent)) return;
    if (accounts.logIn(*request)) sendMyInfo(id, request->uID);
}

// Sends no answer of its own; if this request binds the connection, the owed coins and wins follow
// from `event`.
void GameServer::Impl::onUpdateAll(net::ConnectionId id, const std::string& text) {
    const auto request = read(protocol::readUpdateAllUserData(text));
    if (!request || !claim(id, request->uId, request->kEvent)) return;
    accounts.updateAll(*request);
}

// No claim here, as players look each other up. An unbound connection passes an empty own id,
// which `userInfo` treats as no account.
void GameServer::Impl::onGetUserInfo(net::ConnectionId id, const std::string& text) {
    const auto request = read(protocol::readGetUserInfo(text));
    if (!request) return;
    send(id, protocol::UserInfo::kEvent, protocol::write(userInfo(request->id, sessions[id].accountId)));
}

void GameServer::Impl::onLeaderBoard(net::ConnectionId id, const std::string& text) {
    if (!read(protocol::readGetLeaderBoard(text))) return;
    send(id, protocol::LeaderBoard::kEvent,
         protocol::write(protocol::LeaderBoard{accounts.leaders(kLeaderRows)}));
}

void GameServer::Impl::onVsComputer(net::ConnectionId id, const std::string& text) {
    const auto request = read(protocol::readUpdateVsComputer(text));
    if (request && claim(id, request->uId, request->kEvent)) {
        accounts.setVsComputer(request->uId, request->isLudo, request->vsCompPlay, request->vsCompWin);
    }
}

void GameServer::Impl::onName(net::ConnectionId id, const std::string& text) {
    const auto request = read(protocol::readUpdateName(text));
    if (request && claim(id, request->uId, request->kEvent)) accounts.setName(request->uId, request->name);
}

void GameServer::Impl::onLevel(net::ConnectionId id, const std::string& text) {
    const auto request = read(protocol::readUpdateLevel(text));
    if (request && claim(id, request->uId, request->kEvent)) accounts.setLevel(request->uId, request->lvlNo);
}

// The balance that a client reports is believed: the protocol gives the server nothing to check it by.
void GameServer::Impl::onCoin(net::ConnectionId id, const std::string& text) {
    const auto request = read(protocol::readUpdateCoin(text));
    if (request && claim(id, request->uId, request->kEvent)) accounts.setCoin(request->uId, request->coin);
}

void GameServer::Impl::onPicture(net::ConnectionId id, const std::string& text) {
    const auto request = read(protocol::readUpdatePicture(text));
    if (request && claim(id, request->uId, request->kEvent)) accounts.setPicture(request->uId, request->pic);
}

void GameServer::Impl::onCountry(net::ConnectionId id, const std::string& text) {
    const auto request = read(protocol::readUpdateCountry(text));
    if (request && claim(id, request->uId, request->kEvent)) {
        accounts.setCountry(request->uId, request->country);
    }
}

// Returns exactly `digits` lowercase hex characters. For 12, the first draw gives eight and the
// second four, its other bits unused; `newHandle` asks for 16 and so costs two draws.
std::string GameServer::Impl::token(int digits) {
    static constexpr char kHex[] = "0123456789abcdef";
    static_assert(std::random_device::max() == 0xffffffffU, "a draw gives eight hex digits");
    std::string text;
    // One draw from the operating system for every eight digits: each system call is dear under load.
    for (int i = 0; i < digits; i += 8) {
        std::uint32_t bits = device();
        // Takes four bits at a time from the low end; the second condition cuts the last draw
        // short when `digits` is not a multiple of eight.
        for (int k = 0; k < 8 && i + k < digits; ++k, bits >>= 4U) text += kHex[bits & 15U];
    }
    return text;
}

// Starting at 100000 keeps every code at six digits without a leading zero. A code that is already
// the id of a room is drawn again, since the id is the key in `rooms`.
std::string GameServer::Impl::friendsCode() {
    for (;;) {
        std::string code = std::to_string(std::uniform_int_distribution<int>(100000, 999999)(device));
        if (!rooms.contains(code)) return code;
    }
}

// The mark and 16 hex digits. A handle stored with an empty account id is shown as the computer
// player by `userInfo`.
std::string GameServer::Impl::newHandle(const std::string& accountId) {
    std::string handle = kHandleMark + token(16);
    handles[handle] = accountId;
    return handle;
}

/// A player's profile by public handle, or the asking connection's own by its account id.
protocol::UserInfo GameServer::Impl::userInfo(const std::string& asked, const std::string& own) const {
    protocol::UserInfo info;
    // The answer for anyone unknown: id "0" and defaults elsewhere. The real id is filled in only
    // once a computer player or an account is found.
    info.id = "0";
    const auto handle = handles.find(asked);
    if (handle != handles.end() && handle->second.empty()) {
        info.id = asked;
        info.name = kComputerName;
        info.pic.text = "1";
        info.lvlNo = 1;
        return info;
    }
    // A handle leads to its account; a plain account id works only for its owner. Asking for
    // somebody else's account id ends as unknown, just like a handle that was swept.
    const std::string accountId = handle != handles.end() ? handle->second : asked == own ? own : "";
    const std::optional<Account> account = isBlank(accountId) ? std::nullopt : accounts.find(accountId);
    if (!account) return info;
    // Starting from 0LL makes the sum long long, so two large counters do not overflow before
    // `winGame` is capped. With 30 and 5 wins in 40 and 10 games, `winGame` is 35 and `winRate`
    // 70.
    const long long wins = 0LL + account->OMPW + account->VFW;
    // Echoes the id that was asked for, so a lookup by handle does not reveal the account id
    // behind it.
    info.id = asked;
    info.name = account->name;
    info.pic = account->pic;
    info.country = account->Country;
    info.lvlNo = account->LvlNo;
    info.winGame = static_cast<int>(std::min<long long>(wins, protocol::kMaxCount));
    info.winRate = percent(wins, 0LL + account->OMPPG + account->VFPG);
    info.coin = account->coin;
    return info;
}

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

// Defaulted here because `unique_ptr` needs the complete `Impl` to delete it, and the header only
// declares it.
GameServer::~GameServer() = default;

}  // namespace server
