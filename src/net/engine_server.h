#pragma once
// The server's transport: listening, the probe page, the polling handshake and the WebSocket connections
// with their heartbeats, limits and write queues. Belongs to SocketIoServer; nothing else sees Beast.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/socket_io_server.h"

namespace net::detail {

/// Run inside the context. `closed` is posted, so it never runs inside a call on EngineServer.
struct EngineServerEvents {
    /// The connection is open: a WebSocket that finished the upgrade, or a direct one.
    std::function<void(ConnectionId)> opened;
    /// The data of a message packet of an open connection.
    std::function<void(ConnectionId, std::string data)> message;
    /// An opened connection ended; once, and nothing follows for it.
    std::function<void(ConnectionId)> closed;
};

struct ServerCore;

class EngineServer {
  public:
    /// Listens at once; throws ListenError.
    EngineServer(boost::asio::io_context& context, const SocketIoServerOptions& options,
                 EngineServerEvents events);
    /// Drops every connection; no event follows.
    // Only a failed allocation or a broken descriptor throws in here; ending the program then is right.
    ~EngineServer();  // NOLINT(bugprone-exception-escape)
    EngineServer(const EngineServer&) = delete;
    EngineServer& operator=(const EngineServer&) = delete;

    /// Queues a message packet; false when the connection is not open, or its queue overflowed (which
    /// drops it).
    bool send(ConnectionId connection, const std::string& data);
    /// Sends what is queued, then closes.
    void close(ConnectionId connection);
    /// Drops the connection at once: for peers that broke the rules.
    void drop(ConnectionId connection, const char* reason);

    uint16_t port() const;
    size_t openConnections() const;

  private:
    std::shared_ptr<ServerCore> core_;
};

}  // namespace net::detail
