// Our client against our server over loopback, both turned by the test's loop as frames would.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "wire_fixture.h"

namespace net {
namespace {

using namespace std::chrono_literals;
using testing::ClientLog;
using testing::ServerLog;
using testing::turnContext;
using testing::turnFor;
using testing::turnUntil;

// One server and two clients that run only when the test turns them, all on one thread. A test can
// therefore freeze either side simply by not turning it.
class SocketIoLoopback : public ::testing::Test {
  protected:
    void SetUp() override { startServer(testing::loopbackOptions()); }

    // Also used to restart. The new server is built before the one in server_ is replaced, so a
    // restart on the same port needs server_.reset() first. The log is emptied so that counts
    // begin at zero again.
    void startServer(const SocketIoServerOptions& options) {
        server_ = std::make_unique<SocketIoServer>(context_, options);
        port_ = server_->port();
        serverLog_ = {};
        testing::watch(*server_, serverLog_);
    }

    // Turns the server and the clients, as the game server's loop and the game's frames would.
    void turn() {
        turnContext(context_);
        client_.poll();
        other_.poll();
    }
    bool until(const std::function<bool()>& done) {
        return turnUntil([this] { turn(); }, done);
    }

    // Connects `client` and waits until both ends have seen it.
    void connect(SocketIoClient& client, ClientLog& log) {
        testing::watch(client, log, {"DP", "GS", "OSC", "echo"});
        // The server's log covers all its connections, so a second client has to wait for one more
        // entry than before. The client's own log must be fresh, since exactly one connect is
        // expected in it.
        const size_t before = serverLog_.connects.size();
        client.connect(testing::urlOf(port_));
        ASSERT_TRUE(until([&] { return log.connects == 1 && serverLog_.connects.size() == before + 1; }));
        EXPECT_TRUE(client.isConnected());
    }

    // Declared before the server that is built on it, and therefore destroyed after it.
    boost::asio::io_context context_;
    std::unique_ptr<SocketIoServer> server_;
    uint16_t port_ = 0;
    ServerLog serverLog_;
    SocketIoClient client_;
    ClientLog log_;
    SocketIoClient other_;
    ClientLog otherLog_;
};

TEST_F(SocketIoLoopback, CarriesEventsBothWaysWithTheirRawData) {
    connect(client_, log_);
    const ConnectionId id = serverLog_.connects.at(0);

    // The client's argument is always a JSON string holding the text.
    ASSERT_TRUE(client_.emit("echo", R"({"a":"1","name":"Zoë"})"));
    ASSERT_TRUE(until([&] { return serverLog_.events.size() == 1; }));
    // The text was JSON itself, but it travels as one string, so its quotes arrive escaped and
    // inside an outer pair.
    EXPECT_EQ(serverLog_.events[0],
              std::make_tuple(id, std::string("echo"), std::string(R"("{\"a\":\"1\",\"name\":\"Zoë\"}")")));

    // The server's data reaches the handler as the raw JSON the server sent, in order.
    const std::pair<const char*, const char*> sent[] = {
        {"GS", R"({"p":["1","2"],"n":{"k":true}})"},
        {"DP", R"("{\"dice\":\"6\"}")"},
        {"OSC", "true"},
        {"DP", "4"},
    };
    // The data covers an object, a string, a boolean and a number, and "DP" comes twice, so both
    // the order and the untouched text can be checked.
    for (const auto& [name, data] : sent) ASSERT_TRUE(server_->emit(id, name, data));
    ASSERT_TRUE(until([&] { return log_.events.size() == std::size(sent); }));
    for (size_t i = 0; i < std::size(sent); ++i) {
        EXPECT_EQ(log_.events[i], std::make_pair(std::string(sent[i].first), std::string(sent[i].second)));
    }

    EXPECT_FALSE(server_->emit(id, "GS", "{broken")) << "the server sends only valid JSON";
    EXPECT_FALSE(server_->emit(id + 100, "GS", "1")) << "unknown connection";
    EXPECT_TRUE(log_.errors.empty());
}

TEST_F(SocketIoLoopback, HeartbeatsKeepAnIdleConnectionOpen) {
    connect(client_, log_);
    // Many ping intervals and timeouts pass: either end would have dropped the other without heartbeats.
    turnFor([this] { turn(); }, 1s);
    EXPECT_TRUE(client_.isConnected());
    EXPECT_EQ(log_.closes, 0);
    EXPECT_TRUE(serverLog_.disconnects.empty());
    // An open flag alone could be stale; an event that gets through shows that the connection
    // still works.
    ASSERT_TRUE(client_.emit("echo", "still here"));
    EXPECT_TRUE(until([&] { return serverLog_.events.size() == 1; }));
}

TEST_F(SocketIoLoopback, AnUnansweredPingClosesTheClient) {
    connect(client_, log_);
    // The server stops running, as a frozen or unreachable peer: its socket still takes the pings.
    ASSERT_TRUE(turnUntil([this] { client_.poll(); }, [&] { return log_.closes == 1; }));
    EXPECT_FALSE(client_.isConnected());
    // Losing an established connection counts as a close, not as an error.
    EXPECT_TRUE(log_.errors.empty());
    EXPECT_FALSE(client_.emit("echo", "gone"));
}

TEST_F(SocketIoLoopback, TheServerDropsAClientThatStopsPinging) {
    connect(client_, log_);
    connect(other_, otherLog_);
    // client_ connected first, so entry 0 is its connection.
    const ConnectionId frozen = serverLog_.connects.at(0);
    // Only the second client keeps running.
    ASSERT_TRUE(turnUntil(
        [this] {
            turnContext(context_);
            other_.poll();
        },
        [&] { return !serverLog_.disconnects.empty(); }));
    // Comparing the whole list also proves that the client that kept polling was not dropped.
    EXPECT_EQ(serverLog_.disconnects, std::vector<ConnectionId>{frozen});
    EXPECT_EQ(server_->connectionCount(), 1u);
    EXPECT_TRUE(other_.isConnected());
}

TEST_F(SocketIoLoopback, AnOversizedFrameCostsOnlyItsConnection) {
    connect(client_, log_);
    connect(other_, otherLog_);
    const ConnectionId big = serverLog_.connects.at(0);
    // The text alone is as long as the largest frame allowed, so the quotes and the event name
    // around it push the frame over the limit. emit() still returns true: it is the server that
    // refuses the frame.
    ASSERT_TRUE(client_.emit("echo", std::string(testing::loopbackOptions().maxFrameBytes, 'x')));
    ASSERT_TRUE(until([&] { return log_.closes == 1 && serverLog_.disconnects.size() == 1; }));
    EXPECT_EQ(serverLog_.disconnects[0], big);
    EXPECT_TRUE(serverLog_.events.empty());

    ASSERT_TRUE(other_.emit("echo", "fine"));
    ASSERT_TRUE(until([&] { return serverLog_.events.size() == 1; }));
    // Sent as plain text, it arrives as a JSON string with its quotes.
    EXPECT_EQ(std::get<2>(serverLog_.events[0]), "\"fine\"");
    EXPECT_TRUE(other_.isConnected());
}

TEST_F(SocketIoLoopback, ARestartedServerClosesTheClientWhichCanConnectAgain) {
    connect(client_, log_);
    server_.reset();
    ASSERT_TRUE(until([&] { return log_.closes == 1; }));
    EXPECT_FALSE(client_.isConnected());

    SocketIoServerOptions options = testing::loopbackOptions();
    // The old port is asked for again, so the client returns to the address it lost.
    options.port = port_;
    startServer(options);
    // connect() waits for a count of exactly 1; with the old log kept, the second connect would
    // make it 2 and the wait would fail.
    log_ = {};
    connect(client_, log_);
    ASSERT_TRUE(client_.emit("echo", "back"));
    EXPECT_TRUE(until([&] { return serverLog_.events.size() == 1; }));
}

TEST_F(SocketIoLoopback, ServerDisconnectClosesTheClient) {
    connect(client_, log_);
    server_->disconnect(serverLog_.connects.at(0));
    // Both ends must notice: the client reports one close and the server lists one disconnect.
    ASSERT_TRUE(until([&] { return log_.closes == 1 && serverLog_.disconnects.size() == 1; }));
    EXPECT_FALSE(client_.isConnected());
    EXPECT_TRUE(log_.errors.empty());
}

TEST_F(SocketIoLoopback, CloseSaysGoodbyeAndRunsNoCallback) {
    connect(client_, log_);
    client_.close();
    EXPECT_FALSE(client_.isConnected());
    EXPECT_FALSE(client_.emit("echo", "after close"));
    ASSERT_TRUE(until([&] { return serverLog_.disconnects.size() == 1; }));
    // Gives a late callback time to show up before the counts are checked.
    turnFor([this] { turn(); }, 100ms);
    EXPECT_EQ(log_.closes, 0);
    EXPECT_TRUE(log_.errors.empty());
    EXPECT_EQ(server_->connectionCount(), 0u);
}

TEST_F(SocketIoLoopback, ACallbackMayDestroyTheClient) {
    auto owned = std::make_unique<SocketIoClient>();
    // Destroys the client from inside its own poll(), which must not touch it once the callback
    // returns.
    owned->onConnect([&] { owned.reset(); });
    owned->connect(testing::urlOf(port_));
    ASSERT_TRUE(until([&] {
        // turn() polls only the fixture's two clients, so this one is polled here. The pointer is
        // tested again afterwards because that very poll may have emptied it.
        if (owned) owned->poll();
        return !owned;
    }));
    EXPECT_TRUE(until([&] { return serverLog_.disconnects.size() == 1; }));
}

TEST_F(SocketIoLoopback, EmitBeforeConnectingOrWithBadTextIsDropped) {
    EXPECT_FALSE(client_.emit("echo", "too early"));
    connect(client_, log_);
    // 0xC3 opens a two-byte UTF-8 character whose second byte is absent, and 0xFF occurs nowhere
    // in UTF-8. Both the data and the event name are checked.
    EXPECT_FALSE(client_.emit("echo", "\xC3"));
    EXPECT_FALSE(client_.emit("\xFF", "name"));
    // Time enough for anything sent by mistake to reach the server's log.
    turnFor([this] { turn(); }, 50ms);
    EXPECT_TRUE(serverLog_.events.empty());
    // Refused text costs only that call, not the connection.
    EXPECT_TRUE(client_.isConnected());
}

}  // namespace
}  // namespace net
