#pragma once
// Inside the server's transport; includes Beast, so only the transport's own files include this.
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>

#include "net/engine_server.h"

namespace net::detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;
using Request = http::request<http::string_body>;

/// One HTTP request on a fresh connection, which is then answered and closed, held (a poll that waits
/// for its session's upgrade), or handed over to a WebSocket.
class HttpExchange : public std::enable_shared_from_this<HttpExchange> {
  public:
    HttpExchange(std::weak_ptr<ServerCore> core, uint64_t serial, tcp::socket socket);
    void start();
    /// Answers a held poll; does nothing for one that is not held.
    void answerPoll(const std::string& body);
    void abort();

  private:
    void route(ServerCore& core);
    void routeEngine(ServerCore& core, const Request& request, std::string_view query);
    void poll(ServerCore& core, const std::string& sid);
    void respond(http::status status, std::string body,
                 const char* contentType = "text/plain; charset=UTF-8");
    void finish();

    std::weak_ptr<ServerCore> core_;
    uint64_t serial_;
    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::string_body> response_;
    bool held_ = false;
    bool done_ = false;
};

/// One WebSocket connection, from its accept through probe and upgrade (or straight to open when it came
/// without a session) to its end.
class WsPeer : public std::enable_shared_from_this<WsPeer> {
  public:
    WsPeer(std::weak_ptr<ServerCore> core, ConnectionId id, beast::tcp_stream stream, std::string sid);
    void start(Request request);
    bool send(std::string frame);
    void closeGracefully();
    /// Ends the connection at once; `reason` is for the log.
    void end(const char* reason);
    bool isOpen() const { return stage_ == Stage::Open; }
    const std::string& sid() const { return sid_; }

  private:
    enum class Stage { Accepting, AwaitProbe, AwaitUpgrade, Open, Ended };

    void accepted(ServerCore& core);
    void readNext();
    void take(ServerCore& core, const std::string& text);
    bool withinRate(const ServerCore& core);
    void armSilenceTimer();
    void writeNext();
    void closeWebSocket();

    std::weak_ptr<ServerCore> core_;
    ConnectionId id_;
    std::string sid_;  // empty for a direct WebSocket
    websocket::stream<beast::tcp_stream> ws_;
    Request request_;  // the upgrade request, kept while the accept reads it
    Stage stage_ = Stage::Accepting;
    beast::flat_buffer frame_;
    std::deque<std::string> outgoing_;
    size_t queuedBytes_ = 0;
    bool writing_ = false;
    bool closing_ = false;
    asio::steady_timer handshakeTimer_;
    asio::steady_timer silenceTimer_;
    uint64_t framesSeen_ = 0;
    double tokens_ = 0;
    std::chrono::steady_clock::time_point refilled_;
};

/// A polling handshake's session until its WebSocket ends: the sid's state, the poll it holds.
struct Session {
    enum class Stage { Polling, Claimed, Probed };
    Stage stage = Stage::Polling;
    std::shared_ptr<HttpExchange> heldPoll;      // held here: a waiting poll has no operation to keep it
    std::unique_ptr<asio::steady_timer> expiry;  // while Polling
};

struct ServerCore : std::enable_shared_from_this<ServerCore> {
    ServerCore(asio::io_context& io, SocketIoServerOptions chosen, EngineServerEvents handlers);
    void listen();
    void acceptNext();
    void shutdown();

    std::string newSid();
    std::string openPacket(const std::string& sid, bool upgrades) const;
    /// A new polling session's open packet; nullopt when too many are pending.
    std::optional<std::string> openSession();
    void expire(const std::string& sid);
    void startPeer(beast::tcp_stream stream, Request request, std::string sid);

    void peerOpened(ConnectionId id);
    void peerMessage(ConnectionId id, std::string data) const;
    void peerProbed(const std::string& sid);
    void peerEnded(ConnectionId id, const std::string& sid, bool wasOpen);
    void exchangeDone(uint64_t serial) { exchanges.erase(serial); }

    asio::io_context& context;
    const SocketIoServerOptions options;
    EngineServerEvents events;
    tcp::acceptor acceptor;
    asio::steady_timer acceptRetry;
    std::unordered_map<ConnectionId, std::shared_ptr<WsPeer>> peers;
    std::unordered_map<std::string, Session> sessions;
    std::unordered_map<uint64_t, std::weak_ptr<HttpExchange>> exchanges;
    uint64_t nextExchange = 1;
    ConnectionId nextConnection = 1;
    size_t openCount = 0;
    bool stopped = false;
    std::mt19937_64 random;
};

}  // namespace net::detail
