#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <boost/asio/post.hpp>
#include <utility>

#include "net/engine_io.h"
#include "net/engine_server_core.h"

namespace net::detail {
namespace {

constexpr size_t kSidLength = 20;
constexpr auto kAcceptRetry = std::chrono::milliseconds(100);

asio::ip::address listenAddress(const std::string& host) {
    if (host == "localhost") return asio::ip::address_v4::loopback();
    error_code ec;
    auto address = asio::ip::make_address(host, ec);
    if (ec) throw ListenError(fmt::format("cannot listen on {}: not a numeric address", host));
    return address;
}

}  // namespace

ServerCore::ServerCore(asio::io_context& io, SocketIoServerOptions chosen, EngineServerEvents handlers)
    : context(io),
      options(std::move(chosen)),
      events(std::move(handlers)),
      acceptor(io),
      acceptRetry(io),
      random(std::random_device{}()) {}

void ServerCore::listen() {
    const tcp::endpoint endpoint(listenAddress(options.host), options.port);
    error_code ec;
    const auto fail = [&](const char* step) {
        throw ListenError(
            fmt::format("cannot listen on {}:{} ({}): {}", options.host, options.port, step, ec.message()));
    };
    if (acceptor.open(endpoint.protocol(), ec)) fail("open");
    // Lets a restarted server take its port back from connections still in TIME_WAIT; a port that
    // another socket listens on still fails.
    if (acceptor.set_option(tcp::acceptor::reuse_address(true), ec)) fail("option");
    if (acceptor.bind(endpoint, ec)) fail("bind");
    if (acceptor.listen(asio::socket_base::max_listen_connections, ec)) fail("listen");
    spdlog::debug("socket.io server: listening on {}:{}", options.host, acceptor.local_endpoint().port());
    acceptNext();
}

void ServerCore::acceptNext() {
    acceptor.async_accept([weak = weak_from_this()](error_code ec, tcp::socket socket) {
        const auto core = weak.lock();
        if (!core || core->stopped) return;
        if (ec) {
            // Out of descriptors and the like: wait a moment rather than spin on the failing accept.
            spdlog::warn("socket.io server: accept failed: {}", ec.message());
            core->acceptRetry.expires_after(kAcceptRetry);
            core->acceptRetry.async_wait([weak](error_code timerError) {
                if (const auto again = weak.lock(); again && !timerError && !again->stopped) {
                    again->acceptNext();
                }
            });
            return;
        }
        // Events are small and answer one another: sent at once, not held back for a fuller packet.
        error_code optionError;
        socket.set_option(tcp::no_delay(true), optionError);
        const uint64_t serial = core->nextExchange++;
        auto exchange = std::make_shared<HttpExchange>(weak, serial, std::move(socket));
        core->exchanges.emplace(serial, exchange);
        exchange->start();
        core->acceptNext();
    });
}

void ServerCore::shutdown() {
    stopped = true;
    events = {};
    error_code ignored;
    acceptor.close(ignored);
    acceptRetry.cancel();
    // Moved out first: each abort and end erases its own entry.
    const auto open = std::move(exchanges);
    exchanges.clear();
    for (const auto& [serial, weak] : open) {
        if (const auto exchange = weak.lock()) exchange->abort();
    }
    const auto ending = std::move(peers);
    peers.clear();
    for (const auto& [id, peer] : ending) peer->end("server shut down");
    sessions.clear();
}

std::string ServerCore::openPacket(const std::string& sid, bool upgrades) const {
    engine::OpenParameters open;
    open.sid = sid;
    if (upgrades) open.upgrades = {"websocket"};
    open.pingInterval = options.pingInterval;
    open.pingTimeout = options.pingTimeout;
    return engine::encodePacket(engine::PacketType::Open, engine::encodeOpen(open));
}

std::string ServerCore::newSid() {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string sid;
    do {
        sid.clear();
        for (size_t i = 0; i < kSidLength; ++i) sid += kAlphabet[random() % (sizeof kAlphabet - 1)];
    } while (sessions.contains(sid));
    return sid;
}

std::optional<std::string> ServerCore::openSession() {
    if (sessions.size() >= options.maxPendingSessions) return std::nullopt;
    const std::string sid = newSid();
    Session& session = sessions[sid];
    session.expiry = std::make_unique<asio::steady_timer>(context, options.handshakeTimeout);
    session.expiry->async_wait([weak = weak_from_this(), sid](error_code ec) {
        if (const auto core = weak.lock(); core && !ec) core->expire(sid);
    });
    return openPacket(sid, true);
}

void ServerCore::expire(const std::string& sid) {
    const auto session = sessions.find(sid);
    if (session == sessions.end() || session->second.stage != Session::Stage::Polling) return;
    spdlog::debug("socket.io server: a polling session was never upgraded");
    if (const auto poll = std::exchange(session->second.heldPoll, nullptr)) poll->abort();
    sessions.erase(session);
}

void ServerCore::startPeer(beast::tcp_stream stream, Request request, std::string sid) {
    if (!sid.empty()) {
        Session& session = sessions.at(sid);
        session.stage = Session::Stage::Claimed;
        session.expiry.reset();
    }
    const ConnectionId id = nextConnection++;
    auto peer = std::make_shared<WsPeer>(weak_from_this(), id, std::move(stream), std::move(sid));
    peers.emplace(id, peer);
    peer->start(std::move(request));
}

void ServerCore::peerOpened(ConnectionId id) {
    const auto peer = peers.find(id);
    if (peer == peers.end()) return;
    // An upgraded session needs no more sid bookkeeping: its polls were answered before the upgrade.
    if (!peer->second->sid().empty()) {
        const auto session = sessions.find(peer->second->sid());
        if (session != sessions.end()) {
            if (const auto poll = std::exchange(session->second.heldPoll, nullptr)) {
                poll->answerPoll(engine::encodePayload({"6"}));
            }
            sessions.erase(session);
        }
    }
    ++openCount;
    spdlog::debug("socket.io server: connection {} open", id);
    if (const auto opened = events.opened) opened(id);
}

void ServerCore::peerMessage(ConnectionId id, std::string data) const {
    if (const auto message = events.message) message(id, std::move(data));
}

void ServerCore::peerProbed(const std::string& sid) {
    const auto session = sessions.find(sid);
    if (session == sessions.end()) return;
    session->second.stage = Session::Stage::Probed;
    // The client's poll must come back before it sends the upgrade: a noop lets it go.
    if (const auto poll = std::exchange(session->second.heldPoll, nullptr)) {
        poll->answerPoll(engine::encodePayload({"6"}));
    }
}

void ServerCore::peerEnded(ConnectionId id, const std::string& sid, bool wasOpen) {
    peers.erase(id);
    if (!sid.empty()) {
        const auto session = sessions.find(sid);
        if (session != sessions.end()) {
            if (const auto poll = std::exchange(session->second.heldPoll, nullptr)) poll->abort();
            sessions.erase(session);
        }
    }
    if (!wasOpen) return;
    --openCount;
    asio::post(context, [weak = weak_from_this(), id] {
        const auto core = weak.lock();
        if (!core || core->stopped) return;
        if (const auto closed = core->events.closed) closed(id);
    });
}

EngineServer::EngineServer(asio::io_context& context, const SocketIoServerOptions& options,
                           EngineServerEvents events)
    : core_(std::make_shared<ServerCore>(context, options, std::move(events))) {
    core_->listen();
}

EngineServer::~EngineServer() {  // NOLINT(bugprone-exception-escape): see the declaration
    core_->shutdown();
}

bool EngineServer::send(ConnectionId connection, const std::string& data) {
    const auto peer = core_->peers.find(connection);
    if (peer == core_->peers.end() || !peer->second->isOpen()) return false;
    // Keeps the peer while send() may end it.
    const auto kept = peer->second;
    return kept->send(engine::encodePacket(engine::PacketType::Message, data));
}

void EngineServer::close(ConnectionId connection) {
    const auto peer = core_->peers.find(connection);
    if (peer != core_->peers.end()) peer->second->closeGracefully();
}

void EngineServer::drop(ConnectionId connection, const char* reason) {
    const auto peer = core_->peers.find(connection);
    if (peer == core_->peers.end()) return;
    const auto kept = peer->second;
    kept->end(reason);
}

uint16_t EngineServer::port() const {
    error_code ec;
    return core_->acceptor.local_endpoint(ec).port();
}

size_t EngineServer::openConnections() const {
    return core_->openCount;
}

}  // namespace net::detail
