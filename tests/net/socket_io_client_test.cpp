// How the client fails to connect: always through onError from a later poll(), never by blocking.
#include "net/socket_io_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "canned_http_server.h"
#include "stalled_lookup.h"
#include "wire_fixture.h"

namespace net {
namespace {

using namespace std::chrono_literals;
using testing::ClientLog;
namespace stalled_lookup = testing::stalled_lookup;

// A port on 127.0.0.1 that is bound, so nobody else takes it. Listening, it never accepts: the kernel
// completes connections and nobody answers. Not listening, it refuses them.
class LoopbackPort {
  public:
    explicit LoopbackPort(bool listening) : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            (listening && ::listen(fd_, 8) != 0) ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("no loopback port");
        }
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackPort() { ::close(fd_); }
    LoopbackPort(const LoopbackPort&) = delete;
    LoopbackPort& operator=(const LoopbackPort&) = delete;
    uint16_t port() const { return port_; }

  private:
    int fd_ = -1;
    uint16_t port_ = 0;
};

// Connects and turns until the client reported something; returns its log.
ClientLog attempt(const std::string& url, SocketIoClientOptions options = {}) {
    SocketIoClient client(options);
    ClientLog log;
    testing::watch(client, log, {});
    client.connect(url);
    testing::turnUntil([&] { client.poll(); },
                       [&] { return log.connects + log.closes + log.errors.size() > 0; });
    // Nothing more may follow the first report.
    testing::turnFor([&] { client.poll(); }, 20ms);
    return log;
}

TEST(SocketIoClient, EachFailureToConnectIsOneErrorOfItsKind) {
    const LoopbackPort refusing(false);
    const LoopbackPort silent(true);
    const testing::CannedHttpServer canned;  // answers every path of the handshake with 404
    SocketIoClientOptions quick;
    quick.handshakeTimeout = 200ms;
    struct Case {
        std::string url;
        const char* error;  // the start of the one error expected
    };
    const Case table[] = {
        {"ftp://127.0.0.1:1", "bad url"},
        {"http://127.0.0.1:99999", "bad url"},
        {"http://", "bad url"},
        {"http://nowhere.invalid:3003", "lookup failed"},
        {testing::urlOf(refusing.port()), "connect failed"},
        {testing::urlOf(silent.port()), "timed out"},
        {canned.url(""), "handshake failed: HTTP 404"},
    };
    for (const Case& c : table) {
        const ClientLog log = attempt(c.url, quick);
        ASSERT_EQ(log.errors.size(), 1u) << c.url;
        EXPECT_EQ(log.errors[0].rfind(c.error, 0), 0u) << c.url << ": " << log.errors[0];
        EXPECT_EQ(log.connects, 0) << c.url;
        EXPECT_EQ(log.closes, 0) << c.url;
    }
}

TEST(SocketIoClient, AStalledLookupHoldsUpNeitherPollNorDestruction) {
    stalled_lookup::reset();
    {
        SocketIoClient client;
        ClientLog log;
        testing::watch(client, log, {});
        client.connect("http://" + std::string(stalled_lookup::kStalledName) + ":3003");
        ASSERT_TRUE(stalled_lookup::waitUntilEntered());
        for (int frame = 0; frame < 10; ++frame) client.poll();
        EXPECT_TRUE(log.errors.empty());
        EXPECT_FALSE(client.isConnected());
    }
    // The client went while its lookup was still waiting.
    EXPECT_FALSE(stalled_lookup::anyReturned());
    stalled_lookup::release();
    EXPECT_TRUE(stalled_lookup::waitUntilReturned());
}

TEST(SocketIoClient, ANewConnectDropsThePendingOneSilently) {
    const LoopbackPort silent(true);
    SocketIoClient client;
    ClientLog log;
    testing::watch(client, log, {});
    client.connect(testing::urlOf(silent.port()));
    client.poll();
    client.connect("bad");
    testing::turnFor([&] { client.poll(); }, 20ms);
    EXPECT_EQ(log.errors, std::vector<std::string>{"bad url"});
}

}  // namespace
}  // namespace net
