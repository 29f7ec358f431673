#pragma once
// An HTTP server for tests on 127.0.0.1 and a port the system picks. Each connection gets one canned
// answer chosen by the request's path, then is closed:
//   /hello         200, "hello"
//   /missing       404, "nope" (so does any unknown path)
//   /redirect      302 to this server's /hello
//   /to-file       302 to file:///etc/passwd
//   /loop          302 to /loop, for ever
//   /slow          reads the request and never answers
//   /big-declared  200 with Content-Length: kBigSize and that many bytes
//   /big-streamed  200 with kBigSize bytes and no length: the end of the connection ends the body
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace net::testing {

class CannedHttpServer {
  public:
    static constexpr size_t kBigSize = 4096;

    CannedHttpServer();
    ~CannedHttpServer();
    CannedHttpServer(const CannedHttpServer&) = delete;
    CannedHttpServer& operator=(const CannedHttpServer&) = delete;

    std::string url(std::string_view pathAndQuery) const;
    uint16_t port() const { return port_; }

  private:
    void acceptLoop();
    void answer(int connection) const;
    void holdOpen(int connection) const;

    int listener_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::mutex connectionsMutex_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

/// A port on 127.0.0.1 where a connection is refused: bound, so nobody else takes it, but not listening.
class RefusingPort {
  public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    uint16_t port() const { return port_; }

  private:
    int socket_ = -1;
    uint16_t port_ = 0;
};

}  // namespace net::testing
