// The match economy through the panels that book it: the result overlay and the room-dismissed notice.
#include <gtest/gtest.h>

#include "../ludo/lobby_online_server.h"
#include "match/match_exit.h"
#include "match/match_ledger.h"
#include "match/online_server.h"
#include "match/result_overlay.h"
#include "match/room_dismissed_notice.h"
#include "match_fixture.h"
#include "protocol/requests.h"
#include "services/stored_values.h"

namespace match::testing {
namespace {

using Economy = MatchFixture;

// One row of the table in the test below. The local player sits on seat 0, so the position of 0 in
// the places list is the place that is paid: {2, 0} makes the local player second behind seat 2.
struct PlaceCase {
    const char* name;
    Game game;
    GameMode mode;
    bool friends;
    int players;              ///< seats taking part out of four
    std::vector<int> places;  ///< seats by finishing place
    const char* counter;      ///< the statistic that grows by one, or null
    int coins;                ///< coins added
};

// Each row runs one match to its result and then reads all six win counters and the balance.
// Showing the overlay again must not book again, so a counter may reach 1 but never 3.
TEST_F(Economy, EachPlaceBooksItsCounterAndCoinsOnceHoweverOftenTheOverlayIsBuilt) {
    // Online, first place earns the win amount and second place out of four gets the entry amount,
    // which also counts as a win. Second out of two and third out of four earn nothing. Matches on
    // one device pay no coins, and of those only a first place against the computer is counted.
    const PlaceCase cases[] = {
        {"computer, first", Game::Ludo, GameMode::VsComputer, false, 4, {0, 1}, "vsCompWin", 0},
        {"computer, second", Game::Ludo, GameMode::VsComputer, false, 4, {1, 0}, nullptr, 0},
        {"local, first", Game::Ludo, GameMode::LocalMultiplayer, false, 4, {0}, nullptr, 0},
        {"random room, first", Game::Ludo, GameMode::Online, false, 4, {0}, "vsOMPWin", 500},
        {"friends room, first", Game::Ludo, GameMode::Online, true, 4, {0}, "vsOVsFWin", 500},
        {"four players, second", Game::Ludo, GameMode::Online, false, 4, {2, 0}, "vsOMPWin", 200},
        {"two players, second", Game::Ludo, GameMode::Online, false, 2, {2, 0}, nullptr, 0},
        {"four players, third", Game::Ludo, GameMode::Online, false, 4, {2, 1, 0}, nullptr, 0},
        {"snakes computer, first", Game::Snakes, GameMode::VsComputer, false, 4, {0}, "SvsCompWin", 0},
        {"snakes friends, second", Game::Snakes, GameMode::Online, true, 4, {3, 0}, "SvsOVsFWin", 200},
    };
    const char* counters[] = {"vsCompWin", "vsOMPWin", "vsOVsFWin", "SvsCompWin", "SvsOMPWin", "SvsOVsFWin"};
    for (const PlaceCase& c : cases) {
        // This puts the six counters and the balance back to 0, so the checks below can expect
        // plain totals. It leaves the game, mode and seats alone, which is why each row sets them
        // itself.
        resetMatch();
        host_.gameKind = c.game;
        host_.mode = c.mode;
        GameUtils::get()->isPWF = c.friends;
        host_.seatFour();
        for (int s = c.players; s < 4; ++s) host_.seats[static_cast<size_t>(s)].kind = SeatType::Empty;
        // Places beyond the row's list stay at -1 from the reset, meaning that no seat has
        // finished there.
        for (size_t p = 0; p < c.places.size(); ++p) host_.places[p] = c.places[p];
        // The two amounts differ so that the balance tells which was paid: 500 is the prize and
        // 200 the entry.
        UserData::get()->setStringForKey("winAmount", "500");
        UserData::get()->setStringForKey("entryAmount", "200");
        {
            // All the shows of a row share one ledger, and the block ends its life with the
            // overlay's before the next row resets the match.
            MatchLedger ledger(host_);
            ResultOverlay result(host_, ledger, resultOptions(c.game), {});
            result.show();
            // The game-over flag changes between two shows, so booking once is checked both before
            // and after the host reports the end.
            host_.over = true;
            result.show();
            result.watch();
            result.show();
        }
        for (const char* counter : counters) {
            // The null test must come first, because building a std::string from a null pointer is
            // undefined. A row without a counter then expects 0 for all six.
            EXPECT_EQ(stored(counter), c.counter && std::string(c.counter) == counter ? 1 : 0)
                << c.name << " " << counter;
        }
        EXPECT_EQ(coins(), c.coins) << c.name;
    }
}

// Online, the win goes to the server straight away. Offline, nothing is sent and isUpdateData is
// raised instead.
TEST_F(Economy, AWinAgainstTheComputerIsReportedOnceOnlineAndFlaggedOffline) {
    host_.seatFour();
    host_.places[0] = 0;
    // With 7 games played and 3 won before, the report must read 7 and 4: the win is added before
    // the report is made, while the number of games goes out as stored.
    UserData::get()->setIntegerForKey("totalPlayVsComp", 7);
    UserData::get()->setIntegerForKey("vsCompWin", 3);
    UserData::get()->setStringForKey("myID", "me \"1\"");
    UserData::get()->setBoolForKey("isOnline", true);
    MatchLedger ledger(host_);
    ResultOverlay result(host_, ledger, resultOptions(Game::Ludo), {});
    result.show();
    result.show();
    // An assertion that stops the test, since the next line reads the first call and would run
    // past the end of an empty list.
    ASSERT_EQ(host_.fakeServer.calls.size(), 1u);
    EXPECT_EQ(host_.fakeServer.calls[0], "UVCWP ludo 7 4");
    EXPECT_FALSE(UserData::get()->getBoolForKey("isUpdateData", false));

    UserData::get()->setBoolForKey("isOnline", false);
    // A second ledger is needed because the first has already booked its result and would do
    // nothing more. The call count staying at 1 shows that the offline win sent no report.
    MatchLedger offline(host_);
    offline.bookResult();
    EXPECT_EQ(host_.fakeServer.calls.size(), 1u);
    EXPECT_TRUE(UserData::get()->getBoolForKey("isUpdateData", false));
}

// The settings keys under which one game counts its matches against the computer, played and won.
struct ComputerGame {
    Game game;
    const char* plays;
    const char* wins;
};
constexpr ComputerGame kComputerGames[] = {{Game::Ludo, "totalPlayVsComp", "vsCompWin"},
                                           {Game::Snakes, "StotalPlayVsComp", "SvsCompWin"}};

/// A win against the computer on this device, booked through the server that such a match is given.
class ComputerWin : public MatchFixture {
  protected:
    void TearDown() override {
        // The server goes first, while the engine that its frame callback drives still exists.
        server_.reset();
        MatchFixture::TearDown();
    }
    void winAgainstTheComputer(const ComputerGame& c, bool online) {
        resetMatch();
        host_.gameKind = c.game;
        host_.mode = GameMode::VsComputer;
        // From here the host hands out this server in place of the recording one, so nothing lands
        // in fakeServer.calls and the tests look at what reaches the lobby server.
        host_.realServer = serverFor(GameMode::VsComputer);
        host_.seatFour();
        host_.places[0] = 0;
        UserData& data = *UserData::get();
        data.setStringForKey("myID", "me-7");
        data.setIntegerForKey(c.plays, 7);
        data.setIntegerForKey(c.wins, 3);
        // This must follow resetMatch, which clears the flag. It only sets the stored flag and
        // opens no connection, so a test can have the flag on with nothing connected.
        data.setBoolForKey("isOnline", online);
        MatchLedger ledger(host_);
        ResultOverlay result(host_, ledger, resultOptions(c.game), {});
        result.show();
    }
    void connect() {
        server_ = std::make_unique<LobbyServer>();
        server_->connect(turn());
    }
    std::function<void()> turn() {
        // Each call runs one engine frame, which lets the client side move on while the test deals
        // with the server. The lambda holds this, so it must not outlive the fixture.
        return [this] { frames(1); };
    }
    static bool updatePending() { return UserData::get()->getBoolForKey("isUpdateData", false); }

    std::unique_ptr<LobbyServer> server_;
};

TEST_F(ComputerWin, IsReportedAtOnceWhileConnected) {
    for (const ComputerGame& c : kComputerGames) {
        SCOPED_TRACE(c.wins);
        // The connection has to stand before the win is booked; without one the win is left
        // pending, as the next test shows.
        connect();
        winAgainstTheComputer(c, true);
        const auto report = protocol::readUpdateVsComputer(server_->request("UVCWP", turn()));
        ASSERT_TRUE(report) << report.error();
        // The 3 earlier wins have become 4, and the last field is true for Ludo and false for
        // Snakes.
        EXPECT_EQ(*report, (protocol::UpdateVsComputer{"me-7", 7, 4, c.game == Game::Ludo}));
        EXPECT_FALSE(updatePending());
        // Freed here because assigning a new server in connect would build it while the old one
        // was still alive.
        server_.reset();
    }
}

TEST_F(ComputerWin, OfflineOrUnsentItGoesWithTheProfileBeforeTheNextLogin) {
    for (const ComputerGame& c : kComputerGames) {
        // Both values of the flag are tried with no server running, and both must leave the win
        // counted here and marked as pending.
        for (const bool online : {false, true}) {
            SCOPED_TRACE(std::string(c.wins) + (online ? ", online but not connected" : ", offline"));
            winAgainstTheComputer(c, online);
            EXPECT_EQ(stored(c.wins), 4);
            EXPECT_TRUE(updatePending());

            // The confirmation of the next connection uploads the profile before any login can answer.
            connect();
            server_->send("OSC", "true", turn());
            const auto upload = protocol::readUpdateAllUserData(server_->request("UAD", turn()));
            ASSERT_TRUE(upload) << upload.error();
            EXPECT_EQ(c.game == Game::Ludo ? upload->VCW : upload->SVCW, 4);
            EXPECT_FALSE(updatePending());
            // The win travels inside the profile alone; a separate report as well would deliver it
            // twice.
            for (const auto& [name, payload] : server_->requests) EXPECT_NE(name, "UVCWP");
            server_.reset();
        }
    }
}

TEST_F(Economy, TheEntryComesBackOnceAndCountersStayAboveZero) {
    host_.mode = GameMode::Online;
    GameUtils::get()->isPWF = true;
    UserData::get()->setStringForKey("entryAmount", "2000");
    UserData::get()->setIntegerForKey("Coin", 500);
    // The counter starts at 0 so that taking back the dismissed game would give -1 if nothing held
    // it at zero.
    UserData::get()->setIntegerForKey("totalPlayVsF", 0);
    MatchLedger ledger(host_);
    RoomDismissedNotice notice(host_, ledger, {});
    notice.show();
    notice.acknowledge();
    notice.acknowledge();  // the back key after Ok, before the scene changed
    // 500 plus the entry of 2000 gives 2500; a second refund from the repeated acknowledge would
    // give 4500.
    EXPECT_EQ(coins(), 2500);
    EXPECT_EQ(stored("totalPlayVsF"), 0);
    EXPECT_EQ(host_.fakeServer.calls, std::vector<std::string>{"LG"});
    EXPECT_EQ(GameUtils::get()->curScene, static_cast<int>(SceneId::LudoLobby));
    EXPECT_EQ(stored("openMode"), -1);
}

TEST_F(Economy, ADismissedRoomTakesBackTheGameFromTheCounterOfItsKind) {
    struct Case {
        Game game;
        bool friendsRoom;
        const char* lowered;
    };
    const char* counters[] = {"totalPlayVsOMP", "totalPlayVsF", "StotalPlayVsOMP", "StotalPlayVsF"};
    for (const Case& c :
         {Case{Game::Ludo, false, "totalPlayVsOMP"}, Case{Game::Ludo, true, "totalPlayVsF"},
          Case{Game::Snakes, false, "StotalPlayVsOMP"}, Case{Game::Snakes, true, "StotalPlayVsF"}}) {
        SCOPED_TRACE(c.lowered);
        host_.gameKind = c.game;
        host_.mode = GameMode::Online;
        GameUtils::get()->isPWF = c.friendsRoom;
        UserData::get()->setStringForKey("entryAmount", "500");
        // All four counters start at 3 on each pass, so the one that falls to 2 shows which was
        // chosen, and the other three show that nothing else was touched.
        for (const char* key : counters) UserData::get()->setIntegerForKey(key, 3);
        MatchLedger ledger(host_);
        RoomDismissedNotice notice(host_, ledger, {});
        notice.show();
        notice.acknowledge();
        for (const char* key : counters) {
            // The string_view makes this compare the text of the keys and not their addresses.
            EXPECT_EQ(stored(key), std::string_view(key) == c.lowered ? 2 : 3) << key;
        }
    }
}

TEST_F(Economy, LeavingAFriendsRoomRefundsOnceForTheGamesOwnCounter) {
    host_.gameKind = Game::Snakes;
    host_.mode = GameMode::Online;
    UserData::get()->setStringForKey("entryAmount", "2000");
    UserData::get()->setIntegerForKey("Coin", 500);
    UserData::get()->setIntegerForKey("StotalPlayVsF", 3);
    UserData::get()->setIntegerForKey("totalPlayVsF", 3);
    MatchLedger ledger(host_);
    leaveFriendsRoom(host_, ledger);
    // The same ledger is used again, so the second call must neither pay another 2000 nor send a
    // second leave message.
    leaveFriendsRoom(host_, ledger);
    EXPECT_EQ(coins(), 2500);
    EXPECT_EQ(stored("StotalPlayVsF"), 2);
    EXPECT_EQ(stored("totalPlayVsF"), 3);
    EXPECT_EQ(host_.fakeServer.calls, std::vector<std::string>{"LRvsF"});
    EXPECT_EQ(GameUtils::get()->curScene, static_cast<int>(SceneId::SNLLobby));
}

TEST_F(Economy, ARefundWhoseLeaveCouldNotBeSentForgetsTheSavedRoom) {
    host_.mode = GameMode::Online;
    UserData::get()->setStringForKey("entryAmount", "500");
    UserData::get()->setBoolForKey("ReJoin", true);
    UserData::get()->setStringForKey("roomID", "123456");
    // The order matters: a leave that was sent keeps the saved room, so the second pass still
    // finds it. With false first, the room would be gone before the other case was checked.
    for (bool sent : {true, false}) {
        host_.fakeServer.sent = sent;
        // A new ledger for each pass, since one ledger refunds only once.
        MatchLedger ledger(host_);
        leaveFriendsRoom(host_, ledger);
        EXPECT_EQ(UserData::get()->getBoolForKey("ReJoin", false), sent) << sent;
        // A forgotten room is stored as a single space, not as an empty text.
        EXPECT_EQ(UserData::get()->getStringForKey("roomID", ""), sent ? "123456" : " ") << sent;
    }
}

TEST_F(Economy, SumsOfCoinsSaturateAndBadAmountsCountAsNothing) {
    host_.mode = GameMode::Online;
    host_.seatFour(SeatType::Human);
    host_.places[0] = 0;
    // The top is the largest balance that the game server takes.
    UserData::get()->setIntegerForKey("Coin", stored::kMaxAmount - 5);
    // Five below the top plus 100 would pass it by 95, so the balance must stop exactly at
    // kMaxAmount.
    UserData::get()->setStringForKey("winAmount", "100");
    MatchLedger ledger(host_);
    ledger.bookResult();
    EXPECT_EQ(coins(), stored::kMaxAmount);

    // Among these are digits followed by letters, a negative number and twenty nines, which is
    // more than 64 bits can hold. None may be read in part or wrap round.
    for (const char* text : {"12abc", "-50", "", "99999999999999999999"}) {
        UserData::get()->setStringForKey("entryAmount", text);
        EXPECT_EQ(storedAmount("entryAmount"), 0) << text;
    }
    // The lower bound mirrors the upper one: one above the bottom, less 10, stops at -kMaxAmount.
    UserData::get()->setIntegerForKey("Coin", -stored::kMaxAmount + 1);
    EXPECT_EQ(stored::addToBalance("Coin", -10), -stored::kMaxAmount);
}

}  // namespace
}  // namespace match::testing
