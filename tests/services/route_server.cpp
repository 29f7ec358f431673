/*
 * Serves fixed answers from one background thread, one connection after another. The constructor
 * binds and listens before it starts the thread, so clients can connect as soon as it returns. The
 * destructor raises stopping_, joins the thread and only then closes the listener, because the
 * thread uses that socket until its loop ends.
 */
#include "route_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string_view>

namespace testing_support {

namespace {
// Also bounds how long an idle server takes to notice stopping_.
constexpr int kPollMillis = 10;

void sendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE could
        // end the test process. A call may send just part of the bytes, hence the loop.
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;  // the client gave up, as it may
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
}
}  // namespace

RouteServer::RouteServer(std::map<std::string, Route> routes)
    : routes_(std::move(routes)), listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The zeroed port lets bind choose a free one, and getsockname writes that choice back into
    // address.
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::listen(listener_, 16) != 0) {
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

RouteServer::~RouteServer() {
    stopping_ = true;
    thread_.join();
    ::close(listener_);
}

std::string RouteServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void RouteServer::serve() {
    while (!stopping_) {
        pollfd watched{.fd = listener_, .events = POLLIN, .revents = 0};
        if (::poll(&watched, 1, kPollMillis) <= 0) continue;
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        answer(connection);
        ::close(connection);
    }
}

void RouteServer::answer(int connection) const {
    std::string request;
    char buffer[4096];
    // Reads up to the blank line that ends the headers, and takes no more once 16384 bytes are in.
    // A client that is silent for a second is dropped without an answer, since it would hold up
    // the only thread.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
        pollfd watched{.fd = connection, .events = POLLIN, .revents = 0};
        if (::poll(&watched, 1, 1000) <= 0) return;
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<size_t>(n));
    }
    // "GET /path HTTP/1.1"
    const size_t start = request.find(' ') + 1;
    // For "GET /pic.png HTTP/1.1" start is 4 and the next space is at 12, which gives the eight
    // characters "/pic.png".
    const std::string path = request.substr(start, request.find(' ', start) - start);
    const auto it = routes_.find(path);
    const Route route = it != routes_.end() ? it->second : Route{"404 Not Found", "", "nope"};
    sendAll(connection, "HTTP/1.1 " + route.status + "\r\nConnection: close\r\nContent-Length: " +
                            std::to_string(route.body.size()) + "\r\n" + route.headers + "\r\n" + route.body);
}

}  // namespace testing_support
