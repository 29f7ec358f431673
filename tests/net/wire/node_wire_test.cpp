// The wire against peers that we did not write: npm's socket.io 1.7.4 server for our client, and npm's
// socket.io-client 1.7.4 for our server. Skipped where the build could not install them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../wire_fixture.h"
#include "node_peer.h"

namespace net {
namespace {

using namespace std::chrono_literals;
using testing::NodePeer;

class NodeWire : public ::testing::Test {
  protected:
    // Skipping in SetUp() keeps the test body from running, so no NodePeer is constructed without
    // Node.js.
    void SetUp() override {
        if (const std::string why = NodePeer::unavailable(); !why.empty()) {
            GTEST_SKIP() << "wire test against npm's socket.io skipped: " << why;
        }
    }
};

TEST_F(NodeWire, OurClientTalksToTheirServer) {
    SocketIoClient client;
    testing::ClientLog log;
    testing::watch(client, log, {"welcome", "greeting", "dice", "name"});
    const auto turn = [&] { client.poll(); };
    NodePeer server("echo_server.js", {}, turn);
    // The script's first line is the port it listens on, so reading it also waits until the server
    // is ready.
    const auto port = server.readLine();
    ASSERT_TRUE(port) << "the server did not start";
    client.connect("http://127.0.0.1:" + *port);
    // The script sends two events on connecting; waiting for both makes the indexes below valid.
    ASSERT_TRUE(testing::turnUntil(turn, [&] { return log.connects == 1 && log.events.size() == 2; }))
        << (log.errors.empty() ? "" : log.errors[0]);
    EXPECT_EQ(server.readLine(), "connection");
    EXPECT_EQ(log.events[0], std::make_pair(std::string("welcome"), std::string(R"({"n":1,"list":[1,2]})")));
    EXPECT_EQ(log.events[1], std::make_pair(std::string("greeting"), std::string(R"("hello there")")));

    // Their server sends no pings of its own: it drops a client that does not ping within 100 + 400 ms.
    testing::turnFor(turn, 1s);
    // One second is twice the 500 ms allowed, so still being connected shows that the client's own
    // pings arrive.
    ASSERT_TRUE(client.isConnected());
    ASSERT_TRUE(client.emit("dice", R"({"a":"1"})"));
    ASSERT_TRUE(client.emit("name", "Zoë 🎲"));
    ASSERT_TRUE(testing::turnUntil(turn, [&] { return log.events.size() == 4; }));
    // The client sends its text as a JSON string, so even text that looks like an object comes
    // back quoted and escaped.
    EXPECT_EQ(log.events[2].second, R"("{\"a\":\"1\"}")");
    EXPECT_EQ(log.events[3].second, R"("Zoë 🎲")");

    // Their server's disconnect closes our client.
    ASSERT_TRUE(client.emit("bye", ""));
    ASSERT_TRUE(testing::turnUntil(turn, [&] { return log.closes == 1; }));
    // The reason in the script's output tells which side ended the connection; compare the line
    // after close() below.
    EXPECT_EQ(server.readLine(), "disconnect server namespace disconnect");

    // Our goodbye is seen as the client's own.
    client.connect("http://127.0.0.1:" + *port);
    // The same client connects again, and the log goes on counting from the first connection.
    ASSERT_TRUE(testing::turnUntil(turn, [&] { return log.connects == 2; }));
    // The lines are read in order, so this one has to be taken before the disconnect line can be
    // compared.
    EXPECT_EQ(server.readLine(), "connection");
    client.close();
    EXPECT_EQ(server.readLine(), "disconnect client namespace disconnect");
    // Neither goodbye, theirs or ours, counts as an error.
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(NodeWire, TheirClientTalksToOurServer) {
    boost::asio::io_context context;
    SocketIoServer server(context, testing::loopbackOptions());
    testing::ServerLog log;
    testing::watch(server, log);
    // Replaces the callback that watch() set, so this one has to keep the log itself. The one for
    // disconnects stays as watch() left it.
    server.onConnect([&](ConnectionId id) {
        log.connects.push_back(id);
        server.emit(id, "welcome", R"({"from":"server","seats":[0,1,2,3]})");
    });
    server.onEvent([&](ConnectionId id, const std::string& name, const std::string& data) {
        log.events.emplace_back(id, name, data);
        // Sends the raw JSON back unchanged, so the script can compare it with what it sent.
        server.emit(id, name, data);
    });

    NodePeer client("client.js", {testing::urlOf(server.port())}, [&] { testing::turnContext(context); });
    // The script does the checking on its side and reports the result as its exit status. The
    // server is turned while the test waits.
    EXPECT_EQ(client.waitForExit(), 0) << "client.js tells why on standard error";
    // The process can be gone before the server has noticed the closed connection, so this needs a
    // wait of its own.
    ASSERT_TRUE(testing::turnUntil([&] { testing::turnContext(context); },
                                   [&] { return log.disconnects.size() == 1; }));
    ASSERT_EQ(log.connects.size(), 1u);
    ASSERT_EQ(log.events.size(), 3u);
    // A string that holds JSON stays a quoted string, while the object in the next event arrives
    // as an object.
    EXPECT_EQ(log.events[0], std::make_tuple(log.connects[0], std::string("dice"),
                                             std::string(R"("{\"a\":\"1\",\"b\":\"6\"}")")));
    EXPECT_EQ(std::get<2>(log.events[1]), R"({"rows":[[1,2],[3,4]],"name":"x"})");
    EXPECT_EQ(std::get<2>(log.events[2]), R"("Zoë 🎲 نرد")");
}

}  // namespace
}  // namespace net
