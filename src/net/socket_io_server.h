#pragma once
// The server end of the game-server wire. It runs on an io_context that the owner drives, with run() on a
// thread of its own or with poll() from a loop; every callback runs inside that context, and every member
// function must be called from there too (or before the context runs).
//
// A client connects either by the polling handshake, whose first GET answers the open packet and whose
// WebSocket upgrade then carries the connection, or by a WebSocket straight away. "GET /" answers a short
// page, for connectivity probes. Input over the limits (a frame over maxFrameBytes, malformed or deeply
// nested packets, more messages than the rate allows), a peer that stops reading and a handshake that
// does not finish in time each cost only that connection.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace boost::asio {
class io_context;
}

namespace net {

/// Names one connection of one server; never 0, never reused.
using ConnectionId = uint64_t;

struct SocketIoServerOptions {
    std::string host = "0.0.0.0";
    uint16_t port = 3003;  // 0 lets the system choose; see SocketIoServer::port()
    /// Announced to clients, who ping that often; a client silent for both together is dropped.
    std::chrono::milliseconds pingInterval{25000};
    std::chrono::milliseconds pingTimeout{60000};
    /// From the TCP connection to the accepted WebSocket, each HTTP request and each polling session.
    std::chrono::milliseconds handshakeTimeout{10000};
    size_t maxFrameBytes = size_t{16} * 1024;
    int maxJsonDepth = 16;
    /// Bytes queued for a connection that are not yet sent; more drops it, as its peer is not reading.
    size_t maxQueuedBytes = size_t{1024} * 1024;
    /// Frames a connection may send: a burst of `messageBurst`, refilled at `messagesPerSecond`.
    double messagesPerSecond = 50;
    double messageBurst = 200;
    /// Polling sessions opened and not yet upgraded; more are refused.
    size_t maxPendingSessions = 1024;
};

/// Listening failed: the port is in use, the host is no local address, ...
class ListenError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SocketIoServer {
  public:
    using ConnectHandler = std::function<void(ConnectionId)>;
    /// The event's name and the raw JSON text of its first argument (empty when there is none).
    using EventHandler = std::function<void(ConnectionId, const std::string& name, const std::string& data)>;
    using DisconnectHandler = std::function<void(ConnectionId)>;

    /// Listens at once; throws ListenError with a message fit for the operator.
    SocketIoServer(boost::asio::io_context& context, SocketIoServerOptions options);
    /// Closes every connection without waiting; no callback runs afterwards.
    ~SocketIoServer();
    SocketIoServer(const SocketIoServer&) = delete;
    SocketIoServer& operator=(const SocketIoServer&) = delete;

    void onConnect(ConnectHandler handler);
    void onEvent(EventHandler handler);
    /// Once for each connection that onConnect announced, however it ended, disconnect() included;
    /// never from inside emit() or disconnect().
    void onDisconnect(DisconnectHandler handler);

    /// Sends event `name` with `jsonData` (one JSON value) as its argument. False when the connection is
    /// unknown or gone, or the name or data is not valid.
    bool emit(ConnectionId connection, std::string_view name, std::string_view jsonData);
    /// Says goodbye to the connection and closes it.
    void disconnect(ConnectionId connection);

    uint16_t port() const;
    /// Connections announced by onConnect and not yet ended.
    size_t connectionCount() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace net
