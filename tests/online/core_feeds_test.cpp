// The server's answers about rooms and the account, and what they ask of the lobby on screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "protocol/requests.h"

namespace core_testing {
namespace {

using testing::ElementsAre;

// Adds to the online fixture a router that records scene changes instead of making them, and a
// player who counts as online. Many tests can therefore call a client handler directly with a
// payload and read the store, the lobby's calls and the routes, without any server.
class Feeds : public OnlineCore {
  protected:
    // The base must run first: it sets isOnline to false, which would undo the value stored here,
    // and account feeds are ignored while the player is offline.
    void SetUp() override {
        OnlineCore::SetUp();
        recordRouter();
        store().setBoolForKey("isOnline", true);
    }
    /// Joins by code over the wire and lets the server answer with `answer`.
    void joinAnswered(protocol::Game game, const std::string& answer) {
        // No confirmation is sent, so no login or upload mixes with the join request and its
        // answer.
        startServer("");
        connectToServer();
        client().joinRoom("482913", game);
        ASSERT_TRUE(until([&] { return received("vsFriendJoinRoom").size() == 1; }));
        serverSends("RNF", answer);
        // Nothing polls the client between the send and these two counts, so they still describe
        // the state before the answer. An accepted join may show as a route and a refused one as a
        // lobby call, so the wait ends on whichever grows first.
        const size_t routes = routed_.size();
        const size_t calls = lobby_ ? lobby_->calls.size() : 0;
        ASSERT_TRUE(
            until([&] { return routed_.size() > routes || (lobby_ && lobby_->calls.size() > calls); }));
    }
};

TEST_F(Feeds, RefusedJoinToastsInTheLobbyAndLeavesTheAccountAlone) {
    showLobby(SceneId::SNLLobby);
    store().setIntegerForKey("Coin", 300);
    // Set beforehand so that the check below proves the refusal clears it, rather than finding it
    // false from SetUp.
    GameUtils::get()->isPWF = true;
    joinAnswered(protocol::Game::Snakes, R"({"join":0,"msg":"Room is full"})");
    EXPECT_THAT(lobby_->calls, ElementsAre("refused Room is full"));
    EXPECT_EQ(store().getIntegerForKey("Coin", 0), 300);
    EXPECT_FALSE(GameUtils::get()->isPWF);
    EXPECT_TRUE(routed_.empty());
}

TEST_F(Feeds, AcceptedLudoJoinSeatsChargesAndStartsTheLudoMatch) {
    showLobby(SceneId::LudoLobby);
    store().setIntegerForKey("Coin", 5000);
    store().setBoolForKey("ReJoin", true);
    client().isVsF = true;
    // RS is the number of seats and BV the entry as text. Here five seats are taken for play and
    // 5000 - 2000 leaves 3000 coins.
    joinAnswered(protocol::Game::Ludo, R"({"join":1,"msg":"","RS":5,"BV":"2000","LT":1})");
    // A route is recorded as the scene's number and the first argument given to its factory; the
    // second argument is not kept.
    EXPECT_THAT(routed_, ElementsAre("5,2"));
    EXPECT_EQ(store().getIntegerForKey("Coin", 0), 3000);
    EXPECT_EQ(store().getIntegerForKey("totalPlayVsF", 0), 1);
    EXPECT_EQ(store().getIntegerForKey("pwfTotalPlayer", 0), 1);
    EXPECT_EQ(store().getStringForKey("entryAmount", ""), "2000");
    EXPECT_EQ(GameUtils::get()->ruleMode, 1);
    // All six seats are checked, so with RS 5 seats 0 to 4 are human and seat 5 must have been set
    // to empty.
    for (int seat = 0; seat < 6; ++seat) {
        EXPECT_EQ(GameUtils::get()->seatType(seat), seat < 5 ? SeatType::Human : SeatType::Empty) << seat;
    }
    EXPECT_TRUE(GameUtils::get()->isPWFJoiner);
    EXPECT_FALSE(store().getBoolForKey("ReJoin", true));
    EXPECT_FALSE(client().isVsF);
}

TEST_F(Feeds, AcceptedSnakesJoinStartsSnakesFromTheLobbyShownNow) {
    showLobby(SceneId::SNLLobby);
    startServer("");
    connectToServer();
    client().joinRoom("482913", protocol::Game::Snakes);
    ASSERT_TRUE(until([&] { return received("vsFriendJoinRoom").size() == 1; }));
    // The player went over to the Ludo lobby while the answer was on its way.
    CoreLobby& ludo = showLobby(SceneId::LudoLobby);
    // The lobby flag now says Ludo while the pending request was for Snakes, so a client that went
    // by the lobby would count and start the wrong game.
    GameUtils::get()->isLudoLobby = true;
    serverSends("RNF", R"({"join":1,"RS":4,"BV":"500"})");
    ASSERT_TRUE(until([&] { return !ludo.calls.empty() || !routed_.empty(); }));
    // The start is asked of the lobby on screen at the moment of the answer, not of the one the
    // request was sent from, and no scene change is routed.
    EXPECT_THAT(ludo.calls, ElementsAre("start snakes"));
    EXPECT_EQ(store().getIntegerForKey("StotalPlayVsF", 0), 1);
    EXPECT_EQ(store().getIntegerForKey("totalPlayVsF", 0), 0);
    EXPECT_TRUE(routed_.empty());
}

TEST_F(Feeds, JoinAnswerThatDoesNotHoldIsIgnoredWhole) {
    showLobby(SceneId::LudoLobby);
    store().setIntegerForKey("Coin", 5000);
    // Each payload spoils one thing in an otherwise good answer: too many seats, too few, a
    // negative entry, join as text, and JSON cut short. None may charge the player, even where the
    // entry itself reads well.
    for (const char* payload :
         {R"({"join":1,"RS":9,"BV":"500"})", R"({"join":1,"RS":2,"BV":"500"})",
          R"({"join":1,"RS":4,"BV":"-5"})", R"({"join":"1","RS":4,"BV":"500"})", R"({"join":1,"RS":4)"}) {
        SCOPED_TRACE(payload);
        client().roomNotFound(payload);
    }
    EXPECT_EQ(store().getIntegerForKey("Coin", 0), 5000);
    EXPECT_TRUE(routed_.empty());
    EXPECT_TRUE(lobby_->calls.empty());
}

TEST_F(Feeds, RoomCheckOffersTheRejoinOrForgetsTheRoom) {
    // One row gives the server's answer and the stored seat and room, then the lobby call and the
    // four flags expected afterwards.
    struct Case {
        const char* payload;
        int myNo;
        const char* room;
        const char* call;
        bool isPWF, isPWFJoiner, isRejoinInGame, isVsF;
    };
    // The answers 0 and true offer Ludo, 1 and 2 offer Snakes. The first pair of rows differs in
    // seat too: seat 0 is no joiner, seat 2 is one. The answers true and 2 set isRejoinInGame and
    // isVsF instead. The text must match exactly, so " 0" with its leading space counts as no
    // room, just like false.
    const Case cases[] = {
        {"0", 0, "123456", "rejoin ludo", true, false, false, false},
        {"1", 2, "123456", "rejoin snakes", true, true, false, false},
        {"true", 1, "123456", "rejoin ludo", true, false, true, true},
        {"2", 1, "5f1e0c9a2b7d4e8f6a3c1b0d", "rejoin snakes", false, false, true, true},
        {" 0", 1, "123456", "rejoin hidden", false, false, false, false},
        {"false", 1, "123456", "rejoin hidden", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        CoreLobby& lobby = showLobby(SceneId::LudoLobby);
        // Cleared in each round, so that a flag set by an earlier row cannot satisfy a later one.
        GameUtils::get()->isPWF = GameUtils::get()->isPWFJoiner = GameUtils::get()->isRejoinInGame = false;
        client().isVsF = false;
        store().setIntegerForKey("myNo", c.myNo);
        store().setStringForKey("roomID", c.room);
        client().isRoomAvilable(c.payload);
        EXPECT_THAT(lobby.calls, ElementsAre(c.call));
        EXPECT_EQ(GameUtils::get()->isPWF, c.isPWF);
        EXPECT_EQ(GameUtils::get()->isPWFJoiner, c.isPWFJoiner);
        EXPECT_EQ(GameUtils::get()->isRejoinInGame, c.isRejoinInGame);
        EXPECT_EQ(client().isVsF, c.isVsF);
        // Only a room that is gone resets the seat to -1; an offered rejoin keeps it, since the
        // seat is needed to go back.
        const bool gone = std::string(c.call) == "rejoin hidden";
        EXPECT_EQ(store().getIntegerForKey("myNo", 0), gone ? -1 : c.myNo);
    }
}

TEST_F(Feeds, OwnProfileReplacesTheStoredOneAndOpensTheLudoLobby) {
    // Only the scene number is set and no lobby is shown, so the handler has to choose the way by
    // curScene alone.
    GameUtils::get()->curScene = static_cast<int>(SceneId::LoginChoice);
    // The wire names differ from the store's keys: VCPG ends up in totalPlayVsComp, SVFPG in
    // StotalPlayVsF and LvlNo in MyLvl, as the checks below show.
    client().myInformation(R"({"id":"acc-9","name":"Ira","pic":"https://pics.example/ira.png","coin":12500,
        "VCW":3,"VCPG":8,"OMPW":1,"SVFPG":4,"LvlNo":6,"Country":77})");
    EXPECT_EQ(store().getStringForKey("myID", ""), "acc-9");
    EXPECT_EQ(store().getStringForKey("PlayerName", ""), "Ira");
    EXPECT_EQ(store().getIntegerForKey("ProfileImgNo", 0), 1);  // a link: the Facebook picture
    EXPECT_EQ(store().getIntegerForKey("Coin", 0), 12500);
    EXPECT_EQ(store().getIntegerForKey("totalPlayVsComp", 0), 8);
    EXPECT_EQ(store().getIntegerForKey("StotalPlayVsF", 0), 4);
    EXPECT_EQ(store().getIntegerForKey("MyLvl", 0), 6);
    EXPECT_EQ(store().getIntegerForKey("Country", 0), 77);
    EXPECT_TRUE(store().getBoolForKey("isLogIn", false));
    EXPECT_THAT(routed_, ElementsAre("1,0"));
}

TEST_F(Feeds, OwnProfileInTheSplashEditorOrAMatchStaysThereAndInALobbyRebuildsIt) {
    struct Case {
        SceneId scene;
        // Expected routes in order; an empty list means that the player stays in the scene.
        std::vector<std::string> routes;
        bool signedIn;  ///< "isLogIn" set and "openMode" -1
    };
    // The splash leaves by itself when its time is up, for the Ludo lobby now that the player is signed in.
    const Case cases[] = {{SceneId::Splash, {}, true},      {SceneId::LudoLobby, {"1,0"}, true},
                          {SceneId::BoardEditor, {}, true}, {SceneId::SNLMatch, {}, false},
                          {SceneId::LudoMatch, {}, false},  {SceneId::SNLLobby, {"7,0"}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.scene));
        routed_.clear();
        // Both values start opposite to what a sign-in writes, so the two checks at the end can
        // tell untouched from written: openMode is either still 2 or has become -1.
        store().setBoolForKey("isLogIn", false);
        store().setIntegerForKey("openMode", 2);
        GameUtils::get()->curScene = static_cast<int>(c.scene);
        // A pic that is a number in text form is stored as that picture number, here 5, unlike the
        // link in the test above.
        client().myInformation(R"({"id":"acc-9","name":"Ira","pic":"5","coin":700})");
        EXPECT_EQ(store().getIntegerForKey("Coin", 0), 700);
        EXPECT_EQ(store().getIntegerForKey("ProfileImgNo", 0), 5);
        EXPECT_EQ(routed_, c.routes);
        EXPECT_EQ(store().getBoolForKey("isLogIn", false), c.signedIn);
        EXPECT_EQ(store().getIntegerForKey("openMode", 0), c.signedIn ? -1 : 2);
    }
}

TEST_F(Feeds, AccountFeedThatDoesNotHoldChangesNothing) {
    showLobby(SceneId::LudoLobby);
    store().setIntegerForKey("Coin", 100);
    struct Case {
        // A pointer to a member function lets one loop send bad payloads to three different
        // handlers.
        void (SocketUtils::*handler)(const std::string&);
        const char* payload;
    };
    // The profile rows fail by a text coin, a country out of range, cut-off JSON and a value that
    // is no object. The credit rows fail by a negative amount, a fraction and an array. The
    // leaderboard rows fail by a name that is a number, data that is no array, and no data at all.
    const Case cases[] = {
        {&SocketUtils::myInformation, R"({"id":"x","coin":"12500"})"},
        {&SocketUtils::myInformation, R"({"id":"x","coin":5,"Country":999})"},
        {&SocketUtils::myInformation, R"({"id":"x","coin":5)"},
        {&SocketUtils::myInformation, "true"},
        {&SocketUtils::winCoinUpdate, R"({"coin":-950})"},
        {&SocketUtils::winCoinUpdate, R"({"coin":1.5})"},
        {&SocketUtils::winCoinUpdate, "[1,2]"},
        {&SocketUtils::leaderBoardData, R"({"data":[{"PlayerName":7,"wGame":1}]})"},
        {&SocketUtils::leaderBoardData, R"({"data":{"PlayerName":"a"}})"},
        {&SocketUtils::leaderBoardData, R"({"rows":[]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        (client().*c.handler)(c.payload);
    }
    // One bad field rejects the whole feed: the profile with country 999 carries a valid coin of
    // 5, yet the store keeps 100.
    EXPECT_EQ(store().getIntegerForKey("Coin", 0), 100);
    EXPECT_TRUE(routed_.empty());
    EXPECT_TRUE(lobby_->calls.empty());
}

TEST_F(Feeds, CreditIsAddedAndTheLobbyShownIsRebuilt) {
    showLobby(SceneId::SNLLobby);
    store().setIntegerForKey("Coin", 100);
    store().setIntegerForKey("vsOMPWin", 2);
    // Values in this feed are added to the stored ones: 100 + 950 gives 1050 coins, 2 + 1 gives 3
    // for vsOMPWin, and SvsF 3 is added to the 0 from SetUp.
    client().winCoinUpdate(R"({"coin":950,"vsOMP":1,"SvsF":3})");
    EXPECT_EQ(store().getIntegerForKey("Coin", 0), 1050);
    EXPECT_EQ(store().getIntegerForKey("vsOMPWin", 0), 3);
    EXPECT_EQ(store().getIntegerForKey("SvsOVsFWin", 0), 3);
    EXPECT_THAT(routed_, ElementsAre("7,0"));
}

TEST_F(Feeds, OfflineAccountFeedsAreIgnored) {
    // Undoes what this class's SetUp stored; the payloads below are well formed, so being offline
    // is the only reason to ignore them.
    store().setBoolForKey("isOnline", false);
    client().winCoinUpdate(R"({"coin":950})");
    client().myInformation(R"({"id":"acc-9","coin":700})");
    EXPECT_EQ(store().getIntegerForKey("Coin", 0), 0);
    EXPECT_TRUE(routed_.empty());
}

TEST_F(Feeds, LeaderboardRowsReachTheLobbyInTheServersOrder) {
    showLobby(SceneId::LudoLobby);
    // A row may lack either field and is still kept: a missing name becomes an empty text and a
    // missing count becomes 0.
    client().leaderBoardData(
        R"({"data":[{"PlayerName":"Ira","wGame":40},{"wGame":12},{"PlayerName":"Om"}]})");
    EXPECT_THAT(lobby_->rows,
                ElementsAre(LeaderboardRow{"Ira", 40}, LeaderboardRow{"", 12}, LeaderboardRow{"Om", 0}));
    // An empty list is a valid answer and clears the rows shown before, unlike a malformed one,
    // which is ignored.
    client().leaderBoardData(R"({"data":[]})");
    EXPECT_TRUE(lobby_->rows.empty());
}

TEST_F(Feeds, LatestVersionCountsOnlyOverAnOpenConnection) {
    CoreLobby& lobby = showLobby(SceneId::LudoLobby);
    // Called before there is a connection, so the version stays at the 1.0 that SetUp stored.
    client().appLatestVersion(R"({"version":1.22})");
    EXPECT_FLOAT_EQ(GameUtils::get()->latestVersion, 1.0f);
    startServer("");
    connectToServer();
    // The version as text is refused. Had it counted, the lobby would hold two "version" calls at
    // the end instead of one.
    serverSends("LV", R"({"version":"1.3"})");
    serverSends("LV", R"({"version":2})");
    ASSERT_TRUE(until([&] { return !lobby.calls.empty(); }));
    EXPECT_FLOAT_EQ(GameUtils::get()->latestVersion, 2.0f);
    EXPECT_THAT(lobby.calls, ElementsAre("version"));
}

TEST_F(Feeds, FriendsMatchStartTurnsTheServersSeatKindsToLocalSeatsAndSetsThePrize) {
    CoreMatch& match = showMatch(SceneId::LudoMatch);
    store().setIntegerForKey("myNo", 2);
    store().setStringForKey("entryAmount", "500");
    GameUtils::get()->isRejoinInGame = true;
    // Seats are turned so that the player's own server seat becomes local seat 0: local = (server
    // - myNo + 4) % 4. With myNo 2, server seat 1 of kind 1 lands at local seat 3 as CPU, and
    // server seat 3 of kind 2 at local seat 1 as empty.
    client().vsFGameStart(R"({"playMode":[0,1,0,2]})");
    // Server seats 0..3 sit at local seats 2, 3, 0, 1.
    const SeatType expected[] = {SeatType::Human, SeatType::Empty, SeatType::Human, SeatType::CPU};
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(GameUtils::get()->seatType(seat), expected[seat]) << seat;
        // The store's keys count from 1, so local seat 0 is playerMode1. The default of -1 makes a
        // missing key fail.
        EXPECT_EQ(store().getIntegerForKey(("playerMode" + std::to_string(seat + 1)).c_str(), -1),
                  static_cast<int>(expected[seat]));
    }
    EXPECT_EQ(store().getStringForKey("winAmount", ""), "1400");  // two humans, entry 500
    // Only human seats show as H; both the empty seat 1 and the computer's seat 3 show as a dash.
    EXPECT_THAT(match.calls, ElementsAre("start H-H-"));
    EXPECT_FALSE(GameUtils::get()->isRejoinInGame);
}

TEST_F(Feeds, FriendsMatchStartWithoutASeatInTheRoomTouchesNoSeat) {
    // Each pair is a payload and the player's own seat: seat 7 in a room of two, an unknown kind 9
    // beside a valid seat, and a text where the list belongs.
    for (const auto& [payload, own] :
         {std::pair{R"({"playMode":[0,0]})", 7}, std::pair{R"({"playMode":[0,9]})", 1},
          std::pair{R"({"playMode":"0"})", 1}}) {
        SCOPED_TRACE(payload);
        CoreMatch& match = showMatch(SceneId::SNLMatch);
        store().setIntegerForKey("myNo", own);
        client().vsFGameStart(payload);
        EXPECT_TRUE(match.calls.empty());
    }
}

TEST_F(Feeds, PlayerLeavingTheWaitingRoomFreesTheSlotAndOnlyTheHostsStartFollows) {
    // Both rounds get the same message with BS true, so the stored seat alone decides: seat 0 is
    // the host's and gets the start switched on before the slot is freed, while seat 1 sees only
    // the slot freed.
    for (const int own : {0, 1}) {
        SCOPED_TRACE(own);
        CoreMatch& match = showMatch(SceneId::SNLMatch);
        store().setIntegerForKey("myNo", own);
        client().thisPlayerLeaveGame(R"({"id":"pub-3","BS":true})");
        if (own == 0) {
            EXPECT_THAT(match.calls, ElementsAre("start on", "free pub-3"));
        } else {
            EXPECT_THAT(match.calls, ElementsAre("free pub-3"));
        }
    }
}

}  // namespace
}  // namespace core_testing
