#pragma once
// What the wire tests share: a loopback server's options, logs that record every callback of a client
// or a server, and loops that turn event loops the way frames do.
#include <boost/asio/io_context.hpp>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "net/socket_io_client.h"
#include "net/socket_io_server.h"

namespace net::testing {

/// A server on 127.0.0.1 and a port that the system picks, with heartbeats quick enough for tests.
SocketIoServerOptions loopbackOptions();
std::string urlOf(uint16_t port);

struct ClientLog {
    int connects = 0;
    int closes = 0;
    std::vector<std::string> errors;
    std::vector<std::pair<std::string, std::string>> events;  // name, raw data
};
/// Points every callback of `client` into `log`, with handlers for the events named.
void watch(SocketIoClient& client, ClientLog& log, std::initializer_list<const char*> eventNames);

struct ServerLog {
    std::vector<ConnectionId> connects;
    std::vector<ConnectionId> disconnects;
    std::vector<std::tuple<ConnectionId, std::string, std::string>> events;  // connection, name, raw data
};
void watch(SocketIoServer& server, ServerLog& log);

/// Runs what is ready in the context without waiting, as a frame does.
void turnContext(boost::asio::io_context& context);
/// Turns `turn` about once a millisecond until `done` holds; false when it still does not after ten
/// seconds, a bound for broken code, far beyond what a working one needs.
bool turnUntil(const std::function<void()>& turn, const std::function<bool()>& done);
/// Turns `turn` for `span` of wall time, for tests in which heartbeats must come due.
void turnFor(const std::function<void()>& turn, std::chrono::milliseconds span);

}  // namespace net::testing
