/*
 * Plays an HTTP or WebSocket client over one non-blocking socket, so that it can share a thread
 * with the server under test. Its waiting loops call turn_ to let the server run and give up after
 * 5 seconds. Incoming bytes collect in in_ through fill(); the read methods wait for a whole
 * message, cut exactly that from the front and leave the rest, so frames that arrive together with
 * the upgrade answer are kept for readFrame().
 */
#include "raw_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace net::testing {
namespace {

using Clock = std::chrono::steady_clock;
// Counted afresh in each send() and each fill(), so a message that arrives in many pieces may take
// longer in total.
constexpr auto kGiveUp = std::chrono::seconds(5);
constexpr uint8_t kMask[4] = {0x12, 0x34, 0x56, 0x78};

// Waits 1 ms at most, so that the callers soon get back to turning the server's loop.
bool waitFor(int fd, short events) {
    pollfd watched{.fd = fd, .events = events, .revents = 0};
    return ::poll(&watched, 1, 1) > 0;
}

}  // namespace

RawPeer::RawPeer(uint16_t port, std::function<void()> turn)
    : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)), turn_(std::move(turn)) {
    if (fd_ < 0) throw std::runtime_error("socket() failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    // On loopback the kernel completes the connection by itself, whether or not the server accepts.
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS) {
        throw std::runtime_error("connect() failed");
    }
    // The socket turns writable once the connection attempt is over, whether it worked or not; a
    // failure shows up in the first send or read.
    const auto giveUp = Clock::now() + kGiveUp;
    while (!waitFor(fd_, POLLOUT) && Clock::now() < giveUp) turn_();
}

RawPeer::~RawPeer() {
    ::close(fd_);
}

void RawPeer::send(std::string_view bytes) {
    const auto giveUp = Clock::now() + kGiveUp;
    while (!bytes.empty() && Clock::now() < giveUp) {
        const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes.remove_prefix(static_cast<size_t>(sent));
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // The socket's buffer is full, and it drains only when the server reads, which needs a
            // turn of its loop.
            turn_();
        } else {
            return;  // the server closed the connection; the test sees that when it reads
        }
    }
}

void RawPeer::request(std::string_view method, std::string_view target) {
    send(std::string(method) + ' ' + std::string(target) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
}

// Returns after the first chunk, so callers loop until they have enough. On false, ended_ tells a
// closed connection from a wait that ran out.
bool RawPeer::fill() {
    const auto giveUp = Clock::now() + kGiveUp;
    while (!ended_ && Clock::now() < giveUp) {
        char chunk[16384];
        const ssize_t got = ::recv(fd_, chunk, sizeof chunk, 0);
        if (got > 0) {
            in_.append(chunk, static_cast<size_t>(got));
            return true;
        }
        if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
            ended_ = true;
            break;
        }
        // The server has to run before it can answer; the short wait after it keeps the loop from
        // spinning.
        turn_();
        waitFor(fd_, POLLIN);
    }
    return false;
}

std::optional<HttpAnswer> RawPeer::readHttp() {
    size_t headEnd = 0;
    while ((headEnd = in_.find("\r\n\r\n")) == std::string::npos) {
        if (!fill()) return std::nullopt;
    }
    HttpAnswer answer;
    // Two bytes more keep the CRLF of the last header line; the erase takes four, so the blank
    // line goes as well.
    answer.head = in_.substr(0, headEnd + 2);
    in_.erase(0, headEnd + 4);
    // In "HTTP/1.1 200 OK" the code starts at index 9, after "HTTP/1.1 ".
    if (answer.head.size() > 12) answer.status = std::stoi(answer.head.substr(9, 3));
    size_t length = 0;
    // Matched in exactly this spelling. Without it the length stays 0: the body is empty and what
    // follows stays in in_.
    const size_t field = answer.head.find("Content-Length: ");
    if (field != std::string::npos) length = std::stoul(answer.head.substr(field + 16));
    while (in_.size() < length) {
        if (!fill()) return std::nullopt;
    }
    answer.body = in_.substr(0, length);
    in_.erase(0, length);
    return answer;
}

std::optional<HttpAnswer> RawPeer::upgrade(std::string_view target) {
    send("GET " + std::string(target) +
         " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
         "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    return readHttp();
}

void RawPeer::sendFrame(std::string_view payload, uint8_t opcode) {
    std::string frame(1, static_cast<char>(0x80 | opcode));
    const size_t length = payload.size();
    // A length has three forms. A payload of 5 bytes gives the single byte 0x85, the mask bit plus
    // 5. One of 300 gives 0xFE, then 0x01 0x2C, the highest byte first. Above 65535, eight length
    // bytes follow 0xFF.
    if (length < 126) {
        frame += static_cast<char>(0x80 | length);
    } else if (length <= 0xFFFF) {
        frame += static_cast<char>(0x80 | 126);
        for (int shift = 8; shift >= 0; shift -= 8) frame += static_cast<char>((length >> shift) & 0xFF);
    } else {
        frame += static_cast<char>(0x80 | 127);
        for (int shift = 56; shift >= 0; shift -= 8) frame += static_cast<char>((length >> shift) & 0xFF);
    }
    frame.append(reinterpret_cast<const char*>(kMask), sizeof kMask);
    for (size_t i = 0; i < length; ++i) frame += static_cast<char>(payload[i] ^ kMask[i % 4]);
    send(frame);
}

std::optional<std::string> RawPeer::readFrame() {
    for (;;) {
        while (in_.size() < 2) {
            if (!fill()) return std::nullopt;
        }
        const auto opcode = static_cast<uint8_t>(in_[0] & 0x0F);
        // The mask bit is cut off and the payload is taken as it stands, as servers send frames
        // unmasked. For 0x7E 0x01 0x2C the loop below gives 1 * 256 + 44 = 300 and a header of 4
        // bytes.
        size_t length = static_cast<uint8_t>(in_[1]) & 0x7F;
        size_t headerSize = 2;
        if (length >= 126) {
            const size_t extra = length == 126 ? 2 : 8;
            while (in_.size() < 2 + extra) {
                if (!fill()) return std::nullopt;
            }
            length = 0;
            for (size_t i = 0; i < extra; ++i) length = (length << 8) | static_cast<uint8_t>(in_[2 + i]);
            headerSize += extra;
        }
        while (in_.size() < headerSize + length) {
            if (!fill()) return std::nullopt;
        }
        std::string payload = in_.substr(headerSize, length);
        in_.erase(0, headerSize + length);
        if (opcode == 8) {
            // After a close frame nothing more is read, so later reads see only what in_ already
            // holds.
            ended_ = true;
            return std::nullopt;
        }
        // Other frames, such as pings and pongs, are dropped and the loop goes on to the next one.
        if (opcode == 1 || opcode == 2) return payload;
    }
}

bool RawPeer::waitUntilClosed() {
    while (fill()) in_.clear();
    return ended_;
}

}  // namespace net::testing
