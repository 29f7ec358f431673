// The match events over a real connection: what arrives from a server reaches its handler, and what the
// handlers ask of the server goes out.
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "match_fixture.h"
#include "net/socket_io_server.h"
#include "protocol/requests.h"
#include "services/config.h"

namespace {

using Sent = std::vector<std::pair<std::string, std::string>>;

/// A request's one argument travels as a JSON string holding the payload text.
std::string asArgument(const std::string& payload) {
    std::string quoted = "\"";
    // Only double quotes are escaped, which is enough for payloads without backslashes or control
    // characters: {"a":1} becomes "{\"a\":1}".
    for (char c : payload) quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
    return quoted + "\"";
}

// Runs a real server and the client in one thread. Neither end moves by itself, so a test has to
// go through pumpUntil, directly or by matchCalls or received, before it looks at a result.
class MatchWire : public MatchEvents {
  protected:
    void SetUp() override {
        MatchEvents::SetUp();
        net::SocketIoServerOptions options;
        options.host = "127.0.0.1";
        // Port 0 lets the system choose a free port, so parallel runs do not collide. The real
        // number is read back for the client's address below.
        options.port = 0;
        server_ = std::make_unique<net::SocketIoServer>(context_, options);
        server_->onConnect([this](net::ConnectionId id) { peer_ = id; });
        server_->onEvent([this](net::ConnectionId, const std::string& name, const std::string& data) {
            sent_.emplace_back(name, data);
        });
        // The address belongs to a process-wide object, so it is kept here and put back in
        // TearDown for the tests that follow.
        savedUrl_ = AppConfig::instance().serverUrl;
        AppConfig::instance().serverUrl = "http://127.0.0.1:" + std::to_string(server_->port());
        client().connect();
        // Both sides must be ready: the server has to know the peer before serverSends can address
        // it, and the client has to see itself connected before its handlers can send.
        ASSERT_TRUE(pumpUntil([this] { return peer_ != 0 && client().isConnected(); }));
    }
    void TearDown() override {
        // The client's end goes first, while the server still exists, and the match and scene go
        // last, once no event can arrive for them.
        client().client.reset();
        server_.reset();
        AppConfig::instance().serverUrl = savedUrl_;
        MatchEvents::TearDown();
    }

    /// Moves both ends on until `done`, for at most a few seconds of waiting.
    bool pumpUntil(const std::function<bool()>& done) {
        // At most 500 rounds of 10 ms, about five seconds. The condition is tested before each
        // round, so one that already holds costs no wait.
        for (int i = 0; i < 500 && !done(); ++i) {
            context_.poll();
            client().poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }
    void serverSends(std::string_view name, std::string_view data) {
        // ASSERT_TRUE returns from this helper only; the calling test goes on and fails as well.
        ASSERT_TRUE(server_->emit(peer_, name, data));
    }
    /// Waits for the match to have been asked `count` things, and gives them.
    const std::vector<std::string>& matchCalls(std::size_t count) {
        // The result is not checked here. After a timeout the caller compares whatever did arrive,
        // and the failure then shows which calls are absent.
        pumpUntil([&] { return match().calls.size() >= count; });
        return match().calls;
    }
    /// Waits for `count` events from the client, and gives them.
    Sent received(std::size_t count) {
        pumpUntil([&] { return sent_.size() >= count; });
        return sent_;
    }

    // Declared before the server that is built on it, so it is destroyed after it.
    boost::asio::io_context context_;
    std::unique_ptr<net::SocketIoServer> server_;
    net::ConnectionId peer_ = 0;
    std::string savedUrl_;
    Sent sent_;
};

// The ids are passed on as they come, so an empty seat's "0" is asked for too and six requests go
// out. A restore, in contrast, skips the zeros.
TEST_F(MatchWire, OpponentIdsAskForEveryProfile) {
    serverSends("OPI", R"({"p1":"a","p2":"b","p3":"0","p4":"d","p5":"0","p6":"0"})");
    EXPECT_EQ(received(6), (Sent{{"GUI", "\"a\""},
                                 {"GUI", "\"b\""},
                                 {"GUI", "\"0\""},
                                 {"GUI", "\"d\""},
                                 {"GUI", "\"0\""},
                                 {"GUI", "\"0\""}}));
    EXPECT_EQ(store().getStringForKey("opID4", ""), "d");
}

TEST_F(MatchWire, ARestoreAsksForProfilesAndEndsAutoPlay) {
    store().setIntegerForKey("myNo", 2);
    store().setStringForKey("roomID", "r9");
    store().setBoolForKey("isReconnecting", true);
    serverSends("GI", R"({"pIDs":["a","0","c","0"]})");
    // The expected text is made with the protocol's own writer, so the test does not depend on how
    // the fields are laid out. Seat 2 is the own server seat, not a local one.
    const std::string back = protocol::write(protocol::UpdateIsAuto{"r9", rules::ServerSeat{2}});
    EXPECT_EQ(received(3), (Sent{{"GUI", "\"a\""}, {"GUI", "\"c\""}, {"UIA", asArgument(back)}}));
    EXPECT_EQ(matchCalls(2), (std::vector<std::string>{"rejoined", "snapshot"}));
}

TEST_F(MatchWire, ADismissedRoomIsLeft) {
    store().setStringForKey("roomID", "r9");
    serverSends("RD", "true");
    // Stops the test if nothing arrived, since the next line reads the first entry.
    ASSERT_EQ(received(1).size(), 1u);
    EXPECT_EQ(sent_[0].first, "LG");
    EXPECT_EQ(matchCalls(1), (std::vector<std::string>{"dismissed"}));
}

TEST_F(MatchWire, TheSnakesTokenMovesAndTheFinishLeavesForTheLudoLobby) {
    showSnakes();
    serverSends("SNLCM", "true");
    EXPECT_EQ(matchCalls(1), (std::vector<std::string>{"snakesMove"}));
    serverSends("gameFinish", "true");
    // Leaving is not recorded as a match call, so the wait watches the scene. A Snakes match also
    // ends in the Ludo lobby.
    pumpUntil([] { return GameUtils::get()->curScene != static_cast<int>(SceneId::SNLMatch); });
    EXPECT_EQ(GameUtils::get()->curScene, static_cast<int>(SceneId::LudoLobby));
}

TEST_F(MatchWire, EveryMatchEventReachesItsHandler) {
    store().setIntegerForKey("myNo", 1);
    match().turnSeat = rules::LocalSeat{0};
    // The order matters. All events travel over one connection and are handled in turn: roomName
    // stores the id "r" that the later vsFRC shows, and seat 1 is the own seat throughout, so the
    // expected calls name local seat 0.
    const std::vector<std::pair<const char*, const char*>> events{
        {"roomName", R"({"rID":"r","myNo":1})"},
        {"GS", "true"},
        {"DP", "3"},
        {"curP", "1"},
        {"CCMP", R"({"n0":1})"},
        {"CT", R"({"pNo":1,"pCNo":0})"},
        {"PW", R"({"pNo":1,"pwNo":0})"},
        {"UI", R"({"id":"x","name":"X","pic":"2"})"},
        {"vsFRC", R"({"pIDs":[]})"},
        {"RMSG", R"({"msg":"m","name":"n","pNo":1,"emoji":0})"},
        {"setAuto", "1"},
    };
    // opID2 is server seat 1, which gives the profile event a seat to land on.
    store().setStringForKey("opID2", "x");
    for (const auto& [name, data] : events) serverSends(name, data);
    EXPECT_EQ(matchCalls(16),
              (std::vector<std::string>{"createPlayer", "start", "ringReset", "roll 3", "dice on",
                                        "ringReset", "turn 0", "movable 0001", "ringStart", "move 0 0",
                                        "ringReset", "win 0 place 0", "opponent 0 X avatar 2",
                                        "waitingRoom r", "chat 0 n: m", "auto"}));
}

}  // namespace
