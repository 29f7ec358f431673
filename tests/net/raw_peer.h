#pragma once
// A hand-driven peer of the game-server wire for tests: one TCP connection to 127.0.0.1 over which a
// test writes exactly the bytes it wants (HTTP requests, masked WebSocket frames, garbage) and reads
// what comes back. Whenever it waits it calls `turn`, which runs the server's loop, and it gives up
// after a few seconds rather than hang.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace net::testing {

struct HttpAnswer {
    int status = 0;
    std::string head;  // status line and headers
    std::string body;
};

class RawPeer {
  public:
    RawPeer(uint16_t port, std::function<void()> turn);
    ~RawPeer();
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    void send(std::string_view bytes);
    /// Sends "<method> <target> HTTP/1.1" with a Host header and an empty body.
    void request(std::string_view method, std::string_view target);
    /// One response, its body by Content-Length; nullopt when the connection ended first or it timed out.
    std::optional<HttpAnswer> readHttp();
    std::optional<HttpAnswer> get(std::string_view target) {
        request("GET", target);
        return readHttp();
    }
    /// Sends a WebSocket upgrade request for `target` and reads the answer.
    std::optional<HttpAnswer> upgrade(std::string_view target);

    /// A masked frame, as a client sends; opcode 1 is text, 2 binary.
    void sendFrame(std::string_view payload, uint8_t opcode = 1);
    /// The next data frame's payload; nullopt when the peer closed (close frame or end of stream) or it
    /// timed out.
    std::optional<std::string> readFrame();
    /// Reads and drops everything until the server ends the connection; false when it did not.
    bool waitUntilClosed();

  private:
    // Adds whatever arrived, turning the loop while nothing has; false at the end of the stream or time.
    bool fill();

    int fd_ = -1;
    std::function<void()> turn_;
    std::string in_;
    bool ended_ = false;
};

}  // namespace net::testing
