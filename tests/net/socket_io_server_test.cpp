// The server end as a peer that writes its own bytes sees it: the handshakes, the probe page, and every
// limit that costs only the connection that broke it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/engine_io.h"
#include "raw_peer.h"
#include "wire_fixture.h"

namespace net {
namespace {

using namespace std::chrono_literals;
using testing::HttpAnswer;
using testing::RawPeer;

constexpr char kPolling[] = "/socket.io/?EIO=3&transport=polling&b64=1";
constexpr char kWebSocket[] = "/socket.io/?EIO=3&transport=websocket";

// Tight limits, so that a test reaches each of them within milliseconds or a few messages. A test
// reads a limit by calling this again, which gives the same values that server_ was built with.
SocketIoServerOptions strictOptions() {
    SocketIoServerOptions options = testing::loopbackOptions();
    options.handshakeTimeout = 500ms;
    options.maxQueuedBytes = size_t{64} * 1024;
    options.messageBurst = 50;
    options.messagesPerSecond = 40;  // above the heartbeats of a client of loopbackOptions()
    options.maxPendingSessions = 4;
    return options;
}

// The server, the bystander client and the raw peers advance together when turn() runs. There is
// no server thread, so each wait has to go through turn(), until() or a peer that was given
// turn().
class SocketIoServerEnd : public ::testing::Test {
  protected:
    void SetUp() override { testing::watch(server_, log_); }

    // Polls the bystander even in tests that never connect it, so that one function serves as the
    // loop for the whole fixture.
    void turn() {
        testing::turnContext(context_);
        bystander_.poll();
    }
    bool until(const std::function<bool()>& done) {
        return testing::turnUntil([this] { turn(); }, done);
    }
    // The peer gets turn() as its callback, so the server can answer while the peer waits for
    // bytes on the same thread.
    std::unique_ptr<RawPeer> peer() {
        return std::make_unique<RawPeer>(server_.port(), [this] { turn(); });
    }

    // A WebSocket without a polling handshake, open and announced; returns its connection.
    ConnectionId openDirect(RawPeer& peer) {
        // The count taken before the handshake tells this connection's announcement from earlier
        // ones, since BadInputCostsOnlyItsConnection opens one connection after another on the
        // same log.
        const size_t before = log_.connects.size();
        const auto answer = peer.upgrade(kWebSocket);
        // EXPECT instead of ASSERT, because a failing ASSERT returns without a value and this
        // function has to return an id.
        EXPECT_TRUE(answer && answer->status == 101);
        const auto open = peer.readFrame();
        // The digit 0 marks the open packet and the brace starts its JSON. The "40" that follows
        // is a message packet (4) holding the event layer's connect packet (0).
        EXPECT_TRUE(open && open->rfind("0{", 0) == 0);
        EXPECT_EQ(peer.readFrame(), "40");
        EXPECT_TRUE(until([&] { return log_.connects.size() == before + 1; }));
        // With no connection logged the result is 0; the expectations above have failed the test
        // by then.
        return log_.connects.empty() ? 0 : log_.connects.back();
    }

    // The sid of a new polling session.
    std::string openSession() {
        // The peer is a temporary that is gone after this statement. The session outlives it, so
        // the sid can still be used from another connection.
        const auto answer = peer()->get(kPolling);
        EXPECT_TRUE(answer && answer->status == 200);
        const auto packets = answer ? engine::decodePayload(answer->body) : std::nullopt;
        const auto open = packets ? engine::parseOpen(packets->front().data) : std::nullopt;
        // An empty sid stands for any failure on the way: no answer, a payload that does not
        // decode, or an open packet that does not parse.
        return open ? open->sid : std::string();
    }

    // Our own client, connected, to show that other connections go on.
    void connectBystander() {
        testing::watch(bystander_, bystanderLog_, {});
        bystander_.connect(testing::urlOf(server_.port()));
        // In a helper, a failed ASSERT leaves only the helper; the test that called it goes on.
        ASSERT_TRUE(until([&] { return bystanderLog_.connects == 1; }));
    }
    void expectBystanderServed() {
        // Counts from the present size, as a flooding peer may already have left events in the
        // log.
        const size_t before = log_.events.size();
        ASSERT_TRUE(bystander_.emit("still", "here"));
        ASSERT_TRUE(until([&] { return log_.events.size() == before + 1; }));
        // An entry is the connection, the name and the data, so index 1 is the event name.
        EXPECT_EQ(std::get<1>(log_.events.back()), "still");
        EXPECT_EQ(bystanderLog_.closes, 0);
    }

    // The order matters: server_ is built on context_, so context_ has to exist first and go last.
    // log_ is destroyed before server_, so the server's destructor must not call back into it,
    // which DestructionEndsEveryConnectionAndRunsNoCallback checks.
    boost::asio::io_context context_;
    SocketIoServer server_{context_, strictOptions()};
    testing::ServerLog log_;
    SocketIoClient bystander_;
    testing::ClientLog bystanderLog_;
};

TEST_F(SocketIoServerEnd, AnswersTheProbePageAndRefusesWhatItDoesNotServe) {
    struct Case {
        const char* method;
        std::string target;
        int status;
    };
    // Each row differs from a served request in one respect, such as the protocol number, the
    // transport, the method or the sid. The page at "/" tells a wrong method (405) from a wrong
    // path (404), while everything wrong under /socket.io/ is a 400.
    const Case table[] = {
        {"GET", "/", 200},
        {"POST", "/", 405},
        {"GET", "/favicon.ico", 404},
        {"GET", "/socket.io/?EIO=4&transport=polling", 400},
        {"GET", "/socket.io/?EIO=3&transport=flash", 400},
        {"GET", std::string(kPolling) + "&sid=unknown", 400},
        {"POST", kPolling, 400},
        {"GET", kWebSocket, 400},  // without the upgrade headers
    };
    for (const Case& c : table) {
        // A new connection for each row, so a refusal that closes the connection cannot spoil the
        // next row.
        const auto client = peer();
        client->request(c.method, c.target);
        const auto answer = client->readHttp();
        ASSERT_TRUE(answer) << c.method << ' ' << c.target;
        EXPECT_EQ(answer->status, c.status) << c.method << ' ' << c.target;
        if (c.status == 200) {
            EXPECT_NE(answer->head.find("text/html"), std::string::npos);
            EXPECT_NE(answer->body.find("<html>"), std::string::npos);
        }
    }
    // A refusal must not reach onConnect either.
    EXPECT_TRUE(log_.connects.empty());
}

TEST_F(SocketIoServerEnd, ThePollingHandshakeUpgradesToTheWebSocket) {
    const auto answer = peer()->get(kPolling);
    ASSERT_TRUE(answer && answer->status == 200);
    const auto packets = engine::decodePayload(answer->body);
    // Just the open packet: the event layer's connect packet is held back until the upgrade is
    // done, and arrives below as "40" on the WebSocket.
    ASSERT_TRUE(packets && packets->size() == 1) << answer->body;
    const auto open = engine::parseOpen(packets->front().data);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->upgrades, std::vector<std::string>{"websocket"});
    // A client takes its heartbeat times from the open packet, so they have to be the configured
    // ones.
    EXPECT_EQ(open->pingInterval, strictOptions().pingInterval);
    EXPECT_EQ(open->pingTimeout, strictOptions().pingTimeout);

    // A client polls on while it probes the WebSocket; the probe lets that poll go with a noop.
    const auto poll = peer();
    // Only sent, not read: the server has nothing to deliver yet, so the poll stays open until the
    // probe releases it.
    poll->request("GET", std::string(kPolling) + "&sid=" + open->sid);
    const auto ws = peer();
    const auto upgraded = ws->upgrade(std::string(kWebSocket) + "&sid=" + open->sid);
    ASSERT_TRUE(upgraded && upgraded->status == 101);
    // A ping (2) with the data "probe", answered by a pong (3) with the same data. It tests the
    // new transport and does not yet switch to it.
    ws->sendFrame("2probe");
    EXPECT_EQ(ws->readFrame(), "3probe");
    const auto released = poll->readHttp();
    ASSERT_TRUE(released);
    // One UTF-16 unit long, then the packet type 6, a noop without data.
    EXPECT_EQ(released->body, "1:6");
    EXPECT_TRUE(log_.connects.empty()) << "not open before the upgrade";

    // Packet 5 completes the upgrade. Only now does the session become a connection, with its
    // connect packet and its onConnect call.
    ws->sendFrame("5");
    EXPECT_EQ(ws->readFrame(), "40");
    ASSERT_TRUE(until([&] { return log_.connects.size() == 1; }));
    // 4 is a message and 2 an event, then comes the array of name and argument. The argument here
    // is a JSON string that itself holds JSON.
    ws->sendFrame(R"(42["dice","{\"a\":\"1\"}"])");
    ws->sendFrame("2");
    EXPECT_EQ(ws->readFrame(), "3");
    ASSERT_TRUE(until([&] { return log_.events.size() == 1; }));
    // The data is the argument's raw JSON text: the outer quotes and the backslashes are still
    // there, not the unquoted string.
    EXPECT_EQ(log_.events[0],
              std::make_tuple(log_.connects[0], std::string("dice"), std::string(R"("{\"a\":\"1\"}")")));

    // A message (4) with the event layer's disconnect packet (1): the client's goodbye, after
    // which the server closes the WebSocket.
    ws->sendFrame("41");
    EXPECT_TRUE(ws->waitUntilClosed());
    EXPECT_TRUE(until([&] { return log_.disconnects.size() == 1; }));
    // The session ended with its connection.
    EXPECT_EQ(peer()->upgrade(std::string(kWebSocket) + "&sid=" + open->sid)->status, 400);
}

TEST_F(SocketIoServerEnd, ADirectWebSocketGetsItsOpenPacketAndIsOpenAtOnce) {
    const auto ws = peer();
    // Without a sid in the target the WebSocket itself is the handshake, and no polling session
    // comes before it.
    ASSERT_EQ(ws->upgrade(kWebSocket)->status, 101);
    const auto open = ws->readFrame();
    ASSERT_TRUE(open);
    // The first character is the packet type; the JSON starts after it.
    const auto parameters = engine::parseOpen(open->substr(1));
    ASSERT_TRUE(parameters) << *open;
    // The connection is already a WebSocket, so there is nothing left to upgrade to.
    EXPECT_TRUE(parameters->upgrades.empty());
    EXPECT_EQ(ws->readFrame(), "40");
    ASSERT_TRUE(until([&] { return log_.connects.size() == 1; }));
    // The data is JSON text and goes out as it is: true arrives as a literal, not as the string
    // "true".
    EXPECT_TRUE(server_.emit(log_.connects[0], "OSC", "true"));
    EXPECT_EQ(ws->readFrame(), R"(42["OSC",true])");
}

TEST_F(SocketIoServerEnd, BadInputCostsOnlyItsConnection) {
    connectBystander();
    struct Case {
        const char* what;
        std::string frame;
        uint8_t opcode;
    };
    // 40 arrays inside each other; the event's own array around them makes it 41 levels.
    const std::string tooDeep = std::string(40, '[') + std::string(40, ']');
    // Each frame breaks one rule on a connection that is already open. The text of the binary
    // frame would be a valid event without data, so opcode 2 alone is what is refused. The first
    // row fills the whole frame limit with the argument, so the characters around it push the
    // frame over.
    const Case table[] = {
        {"a frame over the limit", R"(42["x",")" + std::string(strictOptions().maxFrameBytes, 'x') + R"("])",
         1},
        {"an unknown packet type", "9", 1},
        {"an empty packet", "", 1},
        {"a malformed event", R"(42["x")", 1},
        {"an event without a name", "42[1]", 1},
        {"nesting too deep", R"(42["x",)" + tooDeep + "]", 1},
        {"a binary frame", "42[\"x\"]", 2},
        {"a binary event", R"(451-["x",{"_placeholder":true,"num":0}])", 1},
        {"text that is not UTF-8", "42[\"\xFF\"]", 1},
        {"an upgrade on an open connection", "5", 1},
    };
    for (const Case& c : table) {
        const auto bad = peer();
        const ConnectionId id = openDirect(*bad);
        bad->sendFrame(c.frame, c.opcode);
        EXPECT_TRUE(bad->waitUntilClosed()) << c.what;
        // Comparing the id shows that the server reported the end of this very connection and not
        // of the bystander's.
        ASSERT_TRUE(until([&] { return !log_.disconnects.empty() && log_.disconnects.back() == id; }))
            << c.what;
    }
    // Checked before the bystander emits: none of the bad frames may have been delivered as an
    // event.
    EXPECT_TRUE(log_.events.empty());
    expectBystanderServed();
}

TEST_F(SocketIoServerEnd, FloodingClosesTheConnection) {
    connectBystander();
    const auto flood = peer();
    const ConnectionId id = openDirect(*flood);
    // Twice the burst of 50 makes 100 frames, sent without a pause. At 40 messages a second, the
    // 50 beyond the burst would need 1.25 seconds to be allowed.
    const auto sent = static_cast<size_t>(2 * strictOptions().messageBurst);
    for (size_t i = 0; i < sent; ++i) flood->sendFrame(R"(42["spam",1])");
    EXPECT_TRUE(flood->waitUntilClosed());
    // The whole list is compared, so a second report for the same connection or one for the
    // bystander fails as well.
    ASSERT_TRUE(until([&] { return log_.disconnects == std::vector<ConnectionId>{id}; }));
    // Frames within the limit may be delivered before the close, so the test asks only that not
    // all of them were.
    EXPECT_LT(log_.events.size(), sent);
    expectBystanderServed();
}

TEST_F(SocketIoServerEnd, APeerThatStopsReadingIsDropped) {
    connectBystander();
    const auto deaf = peer();
    const ConnectionId id = openDirect(*deaf);
    // A JSON string of 8194 bytes with its quotes. Eight of them are 65552 bytes, just over the
    // 65536 that may be queued, so the queue fills soon after the socket stops taking data.
    const std::string chunk = '"' + std::string(size_t{8} * 1024, 'z') + '"';
    // The kernel's buffers take megabytes before the queue starts to grow; the bound is far beyond.
    bool refused = false;
    // 20000 chunks are about 164 MB, which ends the loop if the server never refuses.
    for (int i = 0; i < 20000 && !refused; ++i) {
        // emit() returning false is the sign that the server has given up on this connection.
        refused = !server_.emit(id, "LBDATA", chunk);
        // Lets the server write out what the kernel still takes; the queue grows only by what is
        // left.
        turn();
    }
    EXPECT_TRUE(refused);
    ASSERT_TRUE(until([&] { return log_.disconnects == std::vector<ConnectionId>{id}; }));
    expectBystanderServed();
}

TEST_F(SocketIoServerEnd, HandshakesThatDoNotFinishAreDropped) {
    // waitUntilClosed() has to be long enough for the handshake timeout of 500 ms to pass.
    const auto silent = peer();
    EXPECT_TRUE(silent->waitUntilClosed()) << "a connection that sends nothing";

    const auto partial = peer();
    // The blank line that ends the head never comes. Having sent some bytes must not keep a
    // connection alive.
    partial->send("GET / HTTP/1.1\r\nHost:");
    EXPECT_TRUE(partial->waitUntilClosed()) << "a request that never ends";

    const auto noProbe = peer();
    // The upgrade request itself succeeds with 101. The time limit also covers the step after it,
    // the probe.
    ASSERT_EQ(noProbe->upgrade(std::string(kWebSocket) + "&sid=" + openSession())->status, 101);
    EXPECT_TRUE(noProbe->waitUntilClosed()) << "an upgrade that never probes";

    const std::string forgotten = openSession();
    // Three times the timeout is 1.5 seconds, which leaves room for a late timer.
    testing::turnFor([this] { turn(); }, 3 * strictOptions().handshakeTimeout);
    EXPECT_EQ(peer()->upgrade(std::string(kWebSocket) + "&sid=" + forgotten)->status, 400)
        << "a session never upgraded is gone";
    EXPECT_TRUE(log_.connects.empty());
}

TEST_F(SocketIoServerEnd, PendingSessionsAreBounded) {
    // Each handshake leaves a session waiting for its upgrade, so four of them reach
    // maxPendingSessions. This has to be done before handshakeTimeout removes the first one.
    for (size_t i = 0; i < strictOptions().maxPendingSessions; ++i) EXPECT_FALSE(openSession().empty());
    // The fifth is told that the server is busy (503), not that its request was wrong (400).
    EXPECT_EQ(peer()->get(kPolling)->status, 503);
    // Direct WebSockets do not wait in sessions.
    const auto ws = peer();
    // The expectations inside openDirect() are the check: the handshake works while all four
    // places are taken.
    openDirect(*ws);
}

// Does without the fixture, because the server has to be destroyed in the middle of the test while
// its context and its peers live on.
TEST(SocketIoServer, DestructionEndsEveryConnectionAndRunsNoCallback) {
    boost::asio::io_context context;
    auto server = std::make_unique<SocketIoServer>(context, strictOptions());
    testing::ServerLog log;
    testing::watch(*server, log);
    SocketIoClient client;
    testing::ClientLog clientLog;
    testing::watch(client, clientLog, {});
    const auto turn = [&] {
        testing::turnContext(context);
        client.poll();
    };
    client.connect(testing::urlOf(server->port()));
    ASSERT_TRUE(testing::turnUntil(turn, [&] { return clientLog.connects == 1; }));
    // Together with the open client, the half request and the held poll below put three kinds of
    // connection in place, each at a different stage when the server goes.
    RawPeer partial(server->port(), turn);
    partial.send("GET / HTTP/1.1\r\n");
    RawPeer opener(server->port(), turn);
    const auto answer = opener.get(kPolling);
    ASSERT_TRUE(answer);
    const auto open = engine::parseOpen(engine::decodePayload(answer->body)->front().data);
    RawPeer poll(server->port(), turn);
    poll.request("GET", std::string(kPolling) + "&sid=" + open->sid);
    // Gives the server time to read the half request and to take the poll, so that both are really
    // pending at the reset.
    testing::turnFor(turn, 20ms);

    // The context is still turned after this, so whatever handlers are left in it run without
    // their server.
    server.reset();
    EXPECT_TRUE(partial.waitUntilClosed());
    EXPECT_FALSE(poll.readHttp()) << "the held poll ends unanswered";
    ASSERT_TRUE(testing::turnUntil(turn, [&] { return clientLog.closes == 1; }));
    // The client's connection was open, yet its end is not reported: onDisconnect may use objects
    // that are going away together with the server.
    EXPECT_TRUE(log.disconnects.empty());
}

TEST(SocketIoServer, ListeningFailuresAreClearErrors) {
    boost::asio::io_context context;
    const SocketIoServer first(context, testing::loopbackOptions());
    SocketIoServerOptions same = testing::loopbackOptions();
    // Takes the port that the first server really listens on, so the clash is certain.
    same.port = first.port();
    try {
        const SocketIoServer second(context, same);
        ADD_FAILURE() << "a second server took the port";
    } catch (const ListenError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(std::to_string(same.port)), std::string::npos) << message;
        // The text must name the port and the cause, since that is what someone starting a second
        // server gets to read.
        EXPECT_NE(message.find("in use"), std::string::npos) << message;
    }
    SocketIoServerOptions named = testing::loopbackOptions();
    // A host name in place of a numeric address ends in the same exception type as a taken port.
    named.host = "game.example";
    EXPECT_THROW(SocketIoServer(context, named), ListenError);
}

}  // namespace
}  // namespace net
