/*
 * Serves fixed HTTP answers on loopback: one thread accepts, and a thread per connection reads a
 * request head, answers by its path and closes the socket. Waiting for input is done in polls of
 * 10 ms, and the loops look at stopping_ between them, so the destructor can set that flag and
 * join the acceptor first, then the connection threads. RefusingPort shares the socket setup but
 * does not listen, so its port stays taken while connections to it fail.
 */
#include "canned_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace net::testing {
namespace {

constexpr int kPollMillis = 10;
// Reading stops at this size even without a blank line, so an endless request cannot grow the
// string for ever. The last chunk may overshoot it by up to 1023 bytes.
constexpr size_t kLongestRequest = size_t{16} * 1024;

int boundLoopbackSocket(uint16_t& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket() failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 makes the kernel pick a free port; getsockname() below reads back which one, in
    // network byte order.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        throw std::runtime_error("bind() on 127.0.0.1 failed");
    }
    port = ntohs(address.sin_port);
    return fd;
}

// Also true on an error or hang-up, which poll() reports unasked; the accept or recv that follows
// then finds out. A timeout and a failed poll both give false, and the callers try again.
bool readable(int fd) {
    pollfd watched{.fd = fd, .events = POLLIN, .revents = 0};
    return ::poll(&watched, 1, kPollMillis) > 0;
}

void sendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error; a SIGPIPE would end the
        // whole test process. One call may take only part of the bytes, hence the loop.
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;  // the client went away; that is its business
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
}

// The path of the request line "GET /path?query HTTP/1.1", without its query.
std::string requestPath(const std::string& request) {
    // For "GET /hello?a=1 HTTP/1.1", start is 3 and end is 10, so six characters from index 4 are
    // taken: "/hello". Text without a space gives an empty path, which is answered with 404.
    const size_t start = request.find(' ');
    if (start == std::string::npos) return {};
    const size_t end = request.find_first_of(" ?", start + 1);
    return request.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
}

// `headers` is empty or whole lines that each end in CRLF, since the blank line is appended
// straight after it.
std::string reply(std::string_view statusLine, std::string_view headers, std::string_view body,
                  bool withLength) {
    std::string text =
        "HTTP/1.1 " + std::string(statusLine) + "\r\nConnection: close\r\n" + std::string(headers);
    if (withLength) text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return text + "\r\n" + std::string(body);
}

}  // namespace

CannedHttpServer::CannedHttpServer() {
    listener_ = boundLoopbackSocket(port_);
    // A constructor that throws gets no destructor call, so the socket has to be closed here.
    if (::listen(listener_, 16) != 0) {
        ::close(listener_);
        throw std::runtime_error("listen() failed");
    }
    // Started last, when the socket already listens: the kernel queues connections from then on,
    // so a client may connect as soon as the constructor returns.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

CannedHttpServer::~CannedHttpServer() {
    stopping_ = true;
    // Once the acceptor is joined nothing adds to connections_, so the loop below can walk it
    // without the lock.
    acceptor_.join();
    for (std::thread& connection : connections_) connection.join();
    ::close(listener_);
}

std::string CannedHttpServer::url(std::string_view pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(pathAndQuery);
}

void CannedHttpServer::acceptLoop() {
    while (!stopping_) {
        if (!readable(listener_)) continue;
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        const std::lock_guard lock(connectionsMutex_);
        connections_.emplace_back([this, connection] {
            answer(connection);
            ::close(connection);
        });
    }
}

void CannedHttpServer::answer(int connection) const {
    std::string request;
    while (!stopping_ && request.find("\r\n\r\n") == std::string::npos && request.size() < kLongestRequest) {
        if (!readable(connection)) continue;
        char chunk[1024];
        const ssize_t got = ::recv(connection, chunk, sizeof chunk, 0);
        if (got <= 0) return;
        request.append(chunk, static_cast<size_t>(got));
    }
    const std::string path = requestPath(request);
    const std::string big(kBigSize, 'x');
    if (path == "/hello") {
        sendAll(connection, reply("200 OK", "", "hello", true));
    } else if (path == "/redirect") {
        sendAll(connection, reply("302 Found", "Location: " + url("/hello") + "\r\n", "moved", true));
    } else if (path == "/to-file") {
        sendAll(connection, reply("302 Found", "Location: file:///etc/passwd\r\n", "", true));
    } else if (path == "/loop") {
        sendAll(connection, reply("302 Found", "Location: /loop\r\n", "", true));
    } else if (path == "/slow") {
        holdOpen(connection);
    } else if (path == "/big-declared") {
        sendAll(connection, reply("200 OK", "", big, true));
    } else if (path == "/big-streamed") {
        sendAll(connection, reply("200 OK", "", big, false));
    } else {
        sendAll(connection, reply("404 Not Found", "", "nope", true));
    }
}

// Until the client hangs up or the server stops.
void CannedHttpServer::holdOpen(int connection) const {
    while (!stopping_) {
        // What arrives is read and dropped; left unread, it would make every poll return at once
        // and hide the hang-up behind it.
        if (!readable(connection)) continue;
        char chunk[256];
        if (::recv(connection, chunk, sizeof chunk, 0) <= 0) return;
    }
}

// In the body: port_'s own initialiser would otherwise run after the socket's and reset it to 0.
RefusingPort::RefusingPort() {
    socket_ = boundLoopbackSocket(port_);
}

RefusingPort::~RefusingPort() {
    ::close(socket_);
}

}  // namespace net::testing
