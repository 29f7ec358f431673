// The Ludo lobby's online panels on screen: a server out of reach takes nothing, a card that waited for
// the connection opens as its tap would, a finished match reopens its panel, and over a connection the
// panels hand their rooms to the match and the leaderboard shows the server's rows.
#include <gtest/gtest.h>

#include "engine/nodes/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/menu_item.h"
#include "engine/widgets/page_view.h"
#include "lobby/carousel.h"
#include "lobby/leaderboard_panel.h"
#include "lobby/lobby_notices.h"
#include "lobby/lobby_shell.h"
#include "lobby/online_rooms.h"
#include "lobby/room_and_update_popups.h"
#include "lobby_fixture.h"
#include "lobby_online_server.h"
#include "ludo/lobby/vs_computer_panel.h"
#include "protocol/requests.h"

namespace {

class LudoLobbyOnline : public LobbyFixture {
  protected:
    // The server goes first, as its destructor also drops the app's client and clears the
    // addresses. The scene factory holds this fixture's address, so it is removed before the
    // fixture ends.
    void TearDown() override {
        server_.reset();
        GameUtils::get()->setSceneFactory(SceneId::LudoMatch, nullptr);
        LobbyFixture::TearDown();
    }
    /// The lobby, with the match replaced by a recorder of the modes it was asked for.
    ludo::MainScreen& lobbyWithRecorder() {
        // Tests call this once per round of a loop. The running app is ended before its directory
        // is removed and the next lobby is entered, so that a round does not build on the one
        // before it.
        app_.reset();  // one engine at a time
        std::filesystem::remove_all(dir_);
        matches_.clear();
        ludo::MainScreen& screen = enterLobby();
        GameUtils::get()->setSceneFactory(SceneId::LudoMatch, [this](int mode, int) {
            matches_.push_back(mode);
            return engine::Node::make<engine::Scene>();
        });
        return screen;
    }
    // The page is turned before the tap because tapNode presses the card where it now stands on
    // the screen.
    void openCard(ludo::MainScreen& screen, int card) {
        screen.shell().carousel().view().setCurrentPageIndex(card);
        frames(2);
        tapNode(*screen.shell().carousel().card(card));
    }
    void connect() {
        server_ = std::make_unique<LobbyServer>();
        server_->connect(turn());
    }
    // LobbyServer calls this once per turn, between polls of its own side and the client, so
    // server and app advance in step on one thread.
    std::function<void()> turn() {
        return [this] { frames(1); };
    }
    // A missing key reads as -1, so it cannot pass for a stored 0.
    static int stored(const char* key) { return UserData::get()->getIntegerForKey(key, -1); }
    /// Only the chosen one of the panel's rule buttons pulses, and none of VS COMPUTER's.
    static void expectOwnModePulses(ludo::MainScreen& screen, const lobby::ChoiceRow& modes, int mode) {
        // The online panels and VS COMPUTER each have their own row of rule buttons; a tap or a
        // default that reached the wrong row would start an action there and fail the loop below.
        EXPECT_EQ(modes.chosen(), mode);
        EXPECT_TRUE(modes.pulsesOnlyChosen());
        for (int m = 0; m < 3; ++m) {
            EXPECT_EQ(screen.vsComputer().modes().button(m)->numberOfRunningActions(), 0);
        }
    }

    std::unique_ptr<LobbyServer> server_;
    // The recorder adds one entry for each match scene built; an empty list means that no match
    // was started.
    std::vector<int> matches_;
};

// The stored flag says online while the socket is closed. Each button must then start a probe and
// leave coins, play counts and its own state alone, since there is no server to play on.
TEST_F(LudoLobbyOnline, ButtonsOnAClosedConnectionOnlyProbe) {
    enum Button { Start, Create, Join };
    // Every button gets a fresh lobby, because the failed probe of the round before has turned the
    // stored flag off.
    for (Button b : {Start, Create, Join}) {
        SCOPED_TRACE(b);
        ludo::MainScreen& screen = lobbyWithRecorder();
        // Online as far as the settings know, but the connection is not open.
        UserData::get()->setBoolForKey("isOnline", true);
        // Plenty for an entry, so that the lack of a match cannot come from a lack of coins.
        UserData::get()->setIntegerForKey("Coin", 5000);
        const int randomPlays = stored("totalPlayVsOMP");
        const int friendsPlays = stored("totalPlayVsF");
        lobby::OnlineRooms& rooms = screen.onlineRooms();
        openCard(screen, b == Start ? 2 : 3);
        ASSERT_TRUE(b == Start ? rooms.online().isOpen() : rooms.friends().isOpen());
        // Six digits, so that JOIN is not turned down for the form of the code before it looks at
        // the connection.
        rooms.friends().codeBox().setText("654321");
        tapNode(b == Start    ? rooms.online().startButton()
                : b == Create ? rooms.friends().createButton()
                              : rooms.friends().joinButton());

        EXPECT_EQ(stored("Coin"), 5000);
        EXPECT_EQ(stored("totalPlayVsOMP"), randomPlays);
        EXPECT_EQ(stored("totalPlayVsF"), friendsPlays);
        EXPECT_TRUE(matches_.empty());
        // The buttons must stay usable, or the player could not try again once the network is
        // back.
        EXPECT_TRUE(rooms.online().startButton().isEnabled());
        EXPECT_TRUE(rooms.friends().joinButton().isEnabled());
        // Unlike a card tapped while offline, a button on an open panel leaves no card waiting for
        // the connection.
        EXPECT_EQ(rooms.pendingCard(), 0);
        // The probe ran and, with no server, failed at once.
        EXPECT_FALSE(UserData::get()->getBoolForKey("isOnline", true));
        EXPECT_TRUE(rooms.networkNotice().isShown());
    }
}

// A tap while offline opens nothing and only notes the card: 2 for random players, 3 for friends.
// The panel opens after the server's OSC event has come over the new connection.
TEST_F(LudoLobbyOnline, ConfirmedConnectionOpensTheCardThatWaited) {
    for (int card : {2, 3}) {
        SCOPED_TRACE(card);
        ludo::MainScreen& screen = lobbyWithRecorder();
        lobby::OnlineRooms& rooms = screen.onlineRooms();
        openCard(screen, card);
        EXPECT_FALSE(rooms.isOpen());
        EXPECT_FALSE(screen.shell().backShown());
        EXPECT_EQ(rooms.pendingCard(), card);

        connect();
        server_->send("OSC", "true", turn());
        const bool online = card == 2;
        ASSERT_EQ(rooms.online().isOpen(), online);
        ASSERT_EQ(rooms.friends().isOpen(), !online);
        EXPECT_TRUE(screen.shell().backShown());
        const lobby::ChoiceRow& modes = online ? rooms.online().modes() : rooms.friends().modes();
        expectOwnModePulses(screen, modes, 0);
        // Its own buttons act on it.
        tapNode(*modes.button(1));
        expectOwnModePulses(screen, modes, 1);
        // The server is dropped inside the loop because the next round ends this app and needs to
        // begin offline with a new client.
        server_.reset();
    }
}

// On a return from a match, isPWF selects the friends panel over the online one and the stored
// rule mode selects its button. Without a connection the same choice is kept as the waiting card.
TEST_F(LudoLobbyOnline, FinishedMatchReopensItsPanelWithItsRuleMode) {
    struct Case {
        bool friendsRoom, online;
    };
    for (const Case c : {Case{false, true}, Case{true, true}, Case{true, false}}) {
        SCOPED_TRACE(std::to_string(c.friendsRoom) + std::to_string(c.online));
        // The screen it returns is not kept: rebuildLobby() replaces it, and the checks need the
        // new one.
        lobbyWithRecorder();
        UserData::get()->setIntegerForKey("openMode", 2);
        UserData::get()->setBoolForKey("isOnline", c.online);
        GameUtils::get()->ruleMode = static_cast<int>(RuleMode::Arrow);
        GameUtils::get()->isPWF = c.friendsRoom;
        ludo::MainScreen& screen = rebuildLobby();
        lobby::OnlineRooms& rooms = screen.onlineRooms();
        // Building the lobby uses the flag up; left set, it would send a later return to the
        // friends panel as well.
        EXPECT_FALSE(GameUtils::get()->isPWF);
        if (!c.online) {
            EXPECT_FALSE(rooms.isOpen());
            EXPECT_EQ(rooms.pendingCard(), c.friendsRoom ? 3 : 2);
            continue;
        }
        ASSERT_EQ(rooms.friends().isOpen(), c.friendsRoom);
        ASSERT_EQ(rooms.online().isOpen(), !c.friendsRoom);
        expectOwnModePulses(screen, c.friendsRoom ? rooms.friends().modes() : rooms.online().modes(), 2);
    }
}

// START raises the stored count from 4 to 5 before the report goes out, so the server must see 5
// games and the 3 wins unchanged.
TEST_F(LudoLobbyOnline, ComputerGameIsReportedAtOnceWhileOnline) {
    ludo::MainScreen& screen = lobbyWithRecorder();
    connect();
    UserData& data = *UserData::get();
    data.setStringForKey("myID", "me-7");
    data.setIntegerForKey("totalPlayVsComp", 4);
    data.setIntegerForKey("vsCompWin", 3);
    // Cleared beforehand, so that the last check shows that a game reported over the open
    // connection leaves the flag off.
    data.setBoolForKey("isUpdateData", false);
    openCard(screen, 0);
    tapNode(screen.vsComputer().startButton());
    ASSERT_EQ(matches_, std::vector<int>{static_cast<int>(GameMode::VsComputer)});
    const auto report = protocol::readUpdateVsComputer(server_->request("UVCWP", turn()));
    ASSERT_TRUE(report) << report.error();
    EXPECT_EQ(*report, (protocol::UpdateVsComputer{"me-7", 5, 3, true}));
    EXPECT_FALSE(data.getBoolForKey("isUpdateData", true));
}

TEST_F(LudoLobbyOnline, StartAndCreateHandTheRoomToTheMatch) {
    ludo::MainScreen& screen = lobbyWithRecorder();
    connect();
    lobby::OnlineRooms& rooms = screen.onlineRooms();
    lobby::OnlinePanel& online = rooms.online();
    // One coin short of the 2000 entry, to test the edge: START must show the notice and start
    // nothing.
    UserData::get()->setIntegerForKey("Coin", 1999);
    openCard(screen, 2);
    tapNode(*online.sizes().button(1));  // four players
    tapNode(*online.modes().button(1));
    // One step up from 500 gives 2000. Four entries make 8000, of which the prize is 70 percent,
    // 5600.
    tapNode(online.stepper().arrow(true));
    EXPECT_EQ(online.stepper().entryLabel().string(), "2000");
    EXPECT_EQ(online.stepper().prizeLabel()->string(), "5600");
    tapNode(online.startButton());
    EXPECT_EQ(rooms.toastNotice().label().string(), lobby::kNoCoinsText);
    EXPECT_TRUE(matches_.empty());

    UserData::get()->setIntegerForKey("Coin", 2000);
    // Exactly the entry is enough, and it is taken at START: 2000 - 2000 = 0.
    tapNode(online.startButton());
    ASSERT_EQ(matches_, std::vector<int>{static_cast<int>(GameMode::Online)});
    EXPECT_EQ(stored("Coin"), 0);
    // The stored numbers are not head counts: four players are kept as 2 here, and five seats as 1
    // further down.
    EXPECT_EQ(stored("ompTotalPlayer"), 2);
    EXPECT_EQ(GameUtils::get()->ruleMode, static_cast<int>(RuleMode::Quick));
    EXPECT_EQ(UserData::get()->getStringForKey("winAmount", ""), "5600");
    EXPECT_EQ(stored("playerMode4"), static_cast<int>(SeatType::Human));

    // The recorder's empty scene has replaced the lobby, so the old screen must not be used; the
    // friends half works on a rebuilt one.
    matches_.clear();
    ludo::MainScreen& again = rebuildLobby();
    UserData::get()->setIntegerForKey("Coin", 500);
    openCard(again, 3);
    tapNode(*again.onlineRooms().friends().boards().button(1));  // five seats
    tapNode(again.onlineRooms().friends().createButton());
    ASSERT_EQ(matches_, std::vector<int>{static_cast<int>(GameMode::Online)});
    EXPECT_TRUE(GameUtils::get()->isPWF);
    EXPECT_EQ(stored("pwfTotalPlayer"), 1);
    EXPECT_EQ(stored("playerMode5"), static_cast<int>(SeatType::Human));
    EXPECT_EQ(stored("playerMode6"), static_cast<int>(SeatType::Empty));
}

TEST_F(LudoLobbyOnline, JoinSendsTheCodeAndARefusalOpensItAgain) {
    ludo::MainScreen& screen = lobbyWithRecorder();
    connect();
    lobby::FriendsPanel& friends = screen.onlineRooms().friends();
    openCard(screen, 3);
    // Five digits are refused on the spot, and the button stays enabled for another try.
    friends.codeBox().setText("12345");
    tapNode(friends.joinButton());
    EXPECT_EQ(screen.onlineRooms().toastNotice().label().string(), lobby::kBadCodeText);
    EXPECT_TRUE(friends.joinButton().isEnabled());

    UserData::get()->setStringForKey("myID", "me-1");
    UserData::get()->setIntegerForKey("Coin", 700);
    // The leading zero must reach the server, so the code has to travel as text; as a number it
    // would arrive as 12345.
    friends.codeBox().setText("012345");
    tapNode(friends.joinButton());
    // JOIN is locked while the answer is awaited, so a second tap cannot send the request twice;
    // the RNF refusal unlocks it.
    EXPECT_FALSE(friends.joinButton().isEnabled());
    const auto join = protocol::readJoinRoom(server_->request("vsFriendJoinRoom", turn()));
    ASSERT_TRUE(join) << join.error();
    EXPECT_EQ(*join, (protocol::JoinRoom{"me-1", "012345", protocol::Game::Ludo, 700}));

    server_->send("RNF", R"({"join":0,"msg":"Room is full"})", turn());
    EXPECT_EQ(screen.onlineRooms().toastNotice().label().string(), "Room is full");
    EXPECT_TRUE(friends.joinButton().isEnabled());
    EXPECT_TRUE(matches_.empty());
}

TEST_F(LudoLobbyOnline, LeaderboardShowsTheServersRows) {
    ludo::MainScreen& screen = enterLobby();
    lobby::LeaderboardPanel& board = screen.leaderboard();
    tapNode(board.button());
    EXPECT_FALSE(board.isOpen());  // offline

    connect();
    UserData::get()->setStringForKey("PlayerName", "Ravi");
    tapNode(board.button());
    ASSERT_TRUE(board.isOpen());
    EXPECT_EQ(server_->request("getLeaderBoardData", turn()), "data");
    // The second row has no wGame, which must show as 0 and not drop the row. The rank is not
    // sent: it follows from the order of the rows.
    server_->send("LBDATA", R"({"data":[{"PlayerName":"Asha","wGame":12},{"PlayerName":"Ravi"}]})", turn());
    ASSERT_EQ(board.list().items().size(), 2u);
    const std::vector<std::vector<std::string>> rows = {{"1", "Asha", "12"}, {"2", "Ravi", "0"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::vector<std::string> texts;
        // The texts are gathered in child order, so rank, name and wins must be added to the row
        // in that order; children that are not labels are skipped.
        for (const auto& child : board.list().item(i)->children()) {
            auto* label = dynamic_cast<engine::Label*>(child.get());
            if (label == nullptr) continue;
            texts.push_back(label->string());
            // The player's own row stands out.
            EXPECT_EQ(label->textColor().b, i == 1 ? 58 : 255);
        }
        EXPECT_EQ(texts, rows[i]);
    }
    tapNode(board.closeButton());
    EXPECT_FALSE(board.isOpen());
}

// The room is stored after the first lobby is up, so it is the rebuilt lobby that finds it and
// asks the server with RAvi. The IRT answer then brings up the popup.
TEST_F(LudoLobbyOnline, RefusedRejoinLeavesNoTraceOfTheRoom) {
    enterLobby();
    connect();
    UserData::get()->setStringForKey("roomID", "123456");
    UserData::get()->setIntegerForKey("myNo", 2);
    ludo::MainScreen& screen = rebuildLobby();
    EXPECT_FALSE(server_->request("RAvi", turn()).empty());
    server_->send("IRT", "true", turn());  // its match is running
    ASSERT_TRUE(screen.rejoinPopup().isShown());
    // The flags must be set at this point, or finding them cleared after the refusal would prove
    // nothing.
    ASSERT_TRUE(GameUtils::get()->isRejoinInGame && SocketUtils::get()->isVsF && GameUtils::get()->isPWF);

    screen.rejoinPopup().answer(false);
    EXPECT_FALSE(screen.rejoinPopup().isShown());
    // A single space, not an empty string, marks that there is no room.
    EXPECT_EQ(UserData::get()->getStringForKey("roomID", ""), " ");
    const GameUtils& g = *GameUtils::get();
    EXPECT_FALSE(g.isPWF || g.isPWFJoiner || g.isRejoinInGame || SocketUtils::get()->isVsF);
}

TEST_F(LudoLobbyOnline, EntryStepsThroughTheTableAndStopsAtItsEnds) {
    ludo::MainScreen& screen = enterLobby();
    // The stored flag alone opens the card; no server is needed, as stepping through the entries
    // sends nothing that this test waits for.
    UserData::get()->setBoolForKey("isOnline", true);
    openCard(screen, 2);
    lobby::OnlinePanel& online = screen.onlineRooms().online();
    lobby::EntryStepper& stepper = online.stepper();
    struct Step {
        int sizeOption;  ///< -1: no change
        bool up;
        const char *entry, *prize;
    };
    // For two players the prize is 95 percent of both entries: 2 * 500 gives 950. In the last step
    // the size changes first and the arrow then goes down from 1000000 to 100000, so 4 * 100000 at
    // 70 percent gives 280000.
    const Step steps[] = {
        {0, false, "500", "950"},  // down at the bottom: nothing
        {-1, true, "2000", "3800"},       {-1, true, "10000", "19000"},     {-1, true, "100000", "190000"},
        {-1, true, "1000000", "1900000"}, {-1, true, "1000000", "1900000"},  // up at the top: nothing
        {1, false, "100000", "280000"},                                      // four players keep the entry
    };
    for (const Step& st : steps) {
        if (st.sizeOption >= 0) tapNode(*online.sizes().button(st.sizeOption));
        tapNode(stepper.arrow(st.up));
        frames(20);  // the arrow's press
        EXPECT_EQ(stepper.entryLabel().string(), st.entry);
        EXPECT_EQ(stepper.prizeLabel()->string(), st.prize);
    }
}

}  // namespace
