#pragma once
// The client's transport: name lookup, the polling handshake, the WebSocket upgrade with its probe,
// heartbeats, and the frames of one connection. Belongs to SocketIoClient; nothing else sees Beast.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/socket_io.h"
#include "net/socket_io_client.h"

namespace boost::asio {
class io_context;
}

namespace net::detail {

class HostLookup;

/// Run inside the context, never from inside a call on EngineClient.
struct EngineClientEvents {
    /// The WebSocket carries the connection now; `early` holds the data of the message packets that came
    /// with the polling answer, in order.
    std::function<void(std::vector<std::string> early)> opened;
    /// The data of a message packet.
    std::function<void(std::string data)> message;
    /// The connection ended, or could not be made; once, and nothing follows. `reason` is short and never
    /// holds payload text.
    std::function<void(std::string reason)> ended;
};

class EngineClient {
  public:
    EngineClient(boost::asio::io_context& context, HostLookup& lookup, const SocketIoClientOptions& options,
                 sio::ServerAddress address, EngineClientEvents events);
    /// Drops the connection at once; no event follows.
    // Only a failed allocation or a broken descriptor throws in here; ending the program then is right.
    ~EngineClient();  // NOLINT(bugprone-exception-escape)
    EngineClient(const EngineClient&) = delete;
    EngineClient& operator=(const EngineClient&) = delete;

    /// Queues a message packet; dropped unless the connection is open.
    void send(const std::string& data);
    /// The layer above has accepted the connection: the handshake deadline no longer applies.
    void established();
    /// Sends what is queued, then closes the WebSocket; no event follows, and this object is spent.
    void close();

  private:
    class Session;
    std::shared_ptr<Session> session_;
};

}  // namespace net::detail
