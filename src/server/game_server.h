#pragma once
// The game server's requests and answers over one wire: who each connection is, and what each request
// may do. Every request passes the same ordered checks before it touches an account or a room: the
// payload is one JSON string, it reads as its request, and the account it names is the connection's own.
#include <chrono>
#include <memory>
#include <string>

#include "net/socket_io_server.h"
#include "server/account_store.h"

namespace boost::asio {
class io_context;
}

namespace server {

struct ServerOptions {
    /// A random room still short of players after this long is completed with computer players.
    std::chrono::milliseconds fillAfter{15000};
    /// Every pause of the match is divided by this; tests run matches quickly with a large value.
    double timeScale = 1;
    /// What "LV" announces.
    float latestVersion = 1.0f;
};

class GameServer {
  public:
    /// Takes over the wire's callbacks; both must outlive this object.
    GameServer(boost::asio::io_context& context, net::SocketIoServer& wire, AccountStore& accounts,
               ServerOptions options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace server
