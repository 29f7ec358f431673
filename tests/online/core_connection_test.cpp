// The probe, the connection and its confirmation, against a server end in this process.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "protocol/requests.h"

namespace core_testing {
namespace {

using Connection = OnlineCore;
using testing::ElementsAre;

TEST_F(Connection, ConfirmationUploadsOfflineChangesBeforeTheLoginAndCountsThePlayerOnline) {
    startServer();
    store().setBoolForKey("isUpdateData", true);
    store().setBoolForKey("isLogIn", true);
    store().setIntegerForKey("Coin", 4200);
    SocketUtils::isLogInPending = true;
    connectToServer();
    ASSERT_TRUE(until([&] { return received("LI").size() == 1; }));

    // ElementsAre checks order as well as content: the upload comes first, then the login, with
    // nothing before, between or after them.
    EXPECT_THAT(receivedNames(), ElementsAre("UAD", "LI"));
    const auto upload = protocol::readUpdateAllUserData(received("UAD")[0]);
    ASSERT_TRUE(upload) << upload.error();
    EXPECT_EQ(upload->coin, 4200);
    // SetUp stores 3 as ProfileImgNo, and it travels as text; the login's id and name below are
    // SetUp's values too.
    EXPECT_EQ(upload->pic.text, "3");
    const auto login = protocol::readLogIn(received("LI")[0]);
    ASSERT_TRUE(login) << login.error();
    EXPECT_EQ(login->uID, "me-1");
    EXPECT_EQ(login->uName, "Asha");
    // Each getter's default is the opposite of the expected value, so a key that was never written
    // fails the check as well.
    EXPECT_TRUE(store().getBoolForKey("isOnline", false));
    EXPECT_FALSE(store().getBoolForKey("isUpdateData", true));
    EXPECT_FALSE(SocketUtils::isLogInPending);
}

TEST_F(Connection, ConfirmationWithoutLoginOrChangesSendsNothingAndReopensThePendingPanel) {
    startServer();
    SocketUtils::isLogInPending = true;  // but the player never signed in
    CoreLobby& lobby = showLobby(SceneId::LudoLobby);
    connectToServer();
    ASSERT_TRUE(until([&] { return store().getBoolForKey("isOnline", false); }));
    // An event that should not come cannot be waited for, so settle gives a stray one time to
    // arrive before the list is checked.
    settle();
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(SocketUtils::isLogInPending);
    EXPECT_THAT(lobby.calls, ElementsAre("pending panel"));
}

TEST_F(Connection, AnythingButTheTextTrueIsNoConfirmation) {
    for (const char* payload : {"false", "True", "\"true\"", "1", "{}"}) {
        SCOPED_TRACE(payload);
        startServer(payload);
        store().setBoolForKey("isUpdateData", true);
        connectToServer();
        // connectToServer waits for the connection but not for the confirmation, so these rounds
        // are what let the payload reach the client.
        settle();
        EXPECT_FALSE(store().getBoolForKey("isOnline", false));
        EXPECT_TRUE(events_.empty());
        // The client is dropped before the next round replaces the server, and the events are
        // cleared so that each payload is judged alone.
        client().client.reset();
        events_.clear();
    }
}

TEST_F(Connection, ConfirmationInAnOnlineMatchOfEitherGameRejoinsItsRoom) {
    for (const SceneId scene : {SceneId::LudoMatch, SceneId::SNLMatch}) {
        SCOPED_TRACE(static_cast<int>(scene));
        events_.clear();
        startServer();
        CoreMatch& match = showMatch(scene);
        store().setStringForKey("roomID", "123456");
        store().setIntegerForKey("myNo", 2);
        connectToServer();
        ASSERT_TRUE(until([&] { return !received("RC").empty(); }));

        const auto back = protocol::readReconnectToRoom(received("RC")[0]);
        ASSERT_TRUE(back) << back.error();
        EXPECT_EQ(back->room, "123456");
        // The stored myNo goes out as the server's seat number unchanged: 2 in the store is
        // ServerSeat 2 in the request.
        EXPECT_EQ(back->pNo, rules::ServerSeat{2});
        EXPECT_FALSE(store().getBoolForKey("isOnline", true));  // the snapshot decides
        EXPECT_TRUE(store().getBoolForKey("isReconnecting", false));
        EXPECT_THAT(match.calls, ElementsAre("reconnected"));
        client().client.reset();
    }
}

TEST_F(Connection, ProbeInAMatchThatHeldItsConnectionRejoinsOnlyWhenMarkedForIt) {
    // With an empty confirmation the server sends nothing on connect, so an RC seen here can only
    // come from a probe, not from a confirmation.
    startServer("");
    CoreMatch& match = showMatch(SceneId::SNLMatch);
    connectToServer();
    const size_t connections = connections_.size();
    client().checkInterNet();
    ASSERT_TRUE(until([] { return SocketUtils::isInterNetChecked; }));
    settle();
    EXPECT_TRUE(received("RC").empty());

    // This mark is the only difference between the two probes, so the RC that follows is due to
    // it.
    match.reconnect = true;
    client().checkInterNet();
    ASSERT_TRUE(until([&] { return !received("RC").empty(); }));
    EXPECT_EQ(connections_.size(), connections);  // the same connection carried on
}

TEST_F(Connection, ClosedConnectionProbesAgainAndTheOnlineMatchsDiceWait) {
    startServer();
    CoreMatch& match = showMatch(SceneId::SNLMatch);
    connectToServer();
    ASSERT_TRUE(until([&] { return !received("RC").empty(); }));
    const size_t connections = connections_.size();
    // The server end closes the connection. connections_ gains an entry for each accepted
    // connection and loses none, so a larger count below proves that a new one was made.
    server_->disconnect(connections_.back());
    // The probe succeeds, and a new connection replaces the closed one.
    ASSERT_TRUE(until([&] { return connections_.size() > connections && client().isConnected(); }));
    // Entry 0 is the "reconnected" of the first confirmation, so entry 1 is the first thing the
    // match was asked after the close. at throws if there is no such entry, which fails the test
    // instead of reading past the end.
    EXPECT_EQ(match.calls.at(1), "dice off");
}

TEST_F(Connection, FailedProbeClosesTheConnection) {
    startServer("");
    connectToServer();
    store().setBoolForKey("isOnline", true);
    // Set only after connecting, because connectToServer itself begins with a probe and would not
    // get through with this address.
    AppConfig::instance().probeUrl = "http://127.0.0.1:1/";  // nobody answers there
    client().checkInterNet();
    ASSERT_TRUE(until([&] { return disconnects_ == 1; }));
    EXPECT_EQ(client().client, nullptr);
    EXPECT_FALSE(store().getBoolForKey("isOnline", true));
}

TEST_F(Connection, NewConnectionClosesTheOldOne) {
    startServer("");
    connectToServer();
    // The second call returns once the server has counted a further connection. The old one's
    // close may reach the server later, so it is waited for separately.
    connectToServer();
    ASSERT_TRUE(until([&] { return disconnects_ == 1; }));
    EXPECT_EQ(server_->connectionCount(), 1u);
}

TEST_F(Connection, FailedProbeRetriesEveryThreeSecondsWithOneRetryPending) {
    // No server configured: each probe fails at once.
    client().checkInterNet();
    // Both probes fail and each calls for a retry, yet a single running action shows that the
    // second did not add another.
    client().checkInterNet();
    EXPECT_TRUE(SocketUtils::isInterNetChecked);
    EXPECT_EQ(scene_->numberOfRunningActions(), 1);
    // The flag serves as a marker: a failed probe sets it to false, so it stays true until the
    // retry has run.
    store().setBoolForKey("isOnline", true);
    // 170 frames must fall short of the delay and 190 must pass it; at 60 frames a second, three
    // seconds are 180 frames.
    frames(170);
    EXPECT_TRUE(store().getBoolForKey("isOnline", false));
    frames(20);
    EXPECT_FALSE(store().getBoolForKey("isOnline", true));  // the retry ran, and failed
    EXPECT_EQ(scene_->numberOfRunningActions(), 1);         // and stands again
}

TEST_F(Connection, FailedProbeInALobbyShowsTheNoNetworkNotice) {
    struct Case {
        SceneId scene;
        int retries;  // pending afterwards
    };
    for (const Case c : {Case{SceneId::LudoLobby, 0}, Case{SceneId::SNLLobby, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.scene));
        // Drops any retry still pending, so that each round counts its actions from zero.
        scene_->stopAllActions();
        CoreLobby& lobby = showLobby(c.scene);
        client().checkInterNet();
        EXPECT_THAT(lobby.calls, ElementsAre("no network"));
        EXPECT_EQ(scene_->numberOfRunningActions(), c.retries);
    }
    // The Snakes & Ladders lobby's retry is no tap of the player: no second notice.
    frames(190);
    // lobby_ is still the lobby of the last round, so a retry that gave notice again would show up
    // as a second entry.
    EXPECT_THAT(lobby_->calls, ElementsAre("no network"));
}

TEST_F(Connection, FailedProbeShowsTheOnlineMatchsReconnectingNotice) {
    CoreMatch& match = showMatch(SceneId::SNLMatch);
    client().checkInterNet();
    EXPECT_THAT(match.calls, ElementsAre("reconnecting"));
}

TEST_F(Connection, ErrorCountsThePlayerOfflineAndToasts) {
    store().setBoolForKey("isOnline", true);
    // Counted beforehand because the toast is recognised only as one more child of the scene,
    // whatever else already hangs there.
    const size_t children = scene_->children().size();
    client().onError("timed out");
    EXPECT_FALSE(store().getBoolForKey("isOnline", true));
    EXPECT_EQ(scene_->children().size(), children + 1);
}

}  // namespace
}  // namespace core_testing
