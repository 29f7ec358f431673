// The Snakes & Ladders lobby's online panels: a card tapped offline only probes, a server out of reach
// takes nothing, and over a connection START hands a room on the standard board to the match and JOIN asks
// for a Snakes & Ladders room.
#include <gtest/gtest.h>

#include "../ludo/lobby_online_server.h"
#include "engine/nodes/label.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/menu_item.h"
#include "lobby/lobby_notices.h"
#include "lobby/lobby_shell.h"
#include "lobby/online_rooms.h"
#include "lobby_fixture.h"
#include "protocol/requests.h"
#include "snakes/lobby/board_choice.h"
#include "snakes/lobby/local_panel.h"
#include "snakes/lobby/vs_computer_panel.h"

namespace {

// Adds a local server to the lobby fixture. A test that never calls connect() plays with no server
// at all, even where it sets "isOnline" itself.
class SnakesLobbyOnline : public SnakesLobbyFixture {
  protected:
    // The server goes first, while the fixture's game still stands, because the callback it was
    // given steps that game's frames.
    void TearDown() override {
        server_.reset();
        SnakesLobbyFixture::TearDown();
    }
    // The tests call this after enterLobby(), since connecting steps frames of the running game. A
    // server left from before is dropped by the assignment.
    void connect() {
        server_ = std::make_unique<LobbyServer>();
        server_->connect(turn());
    }
    // One frame per call lets the game do its side of the exchange while a test waits on the
    // server. The callback captures the fixture and must not outlive it.
    std::function<void()> turn() {
        return [this] { frames(1); };
    }
    // Gives -1 for a key that was never written, so a missing number does not pass for a stored 0.
    static int stored(const char* key) { return UserData::get()->getIntegerForKey(key, -1); }

    std::unique_ptr<LobbyServer> server_;
};

TEST_F(SnakesLobbyOnline, CardTappedOfflineProbesAndDoesNotWait) {
    snakes::MainScreenSnakeAndLadder& screen = enterLobby({768, 1024}, [] {
        UserData::get()->setIntegerForKey("ompTotalPlayer", 1);  // three players
    });
    lobby::OnlineRooms& rooms = screen.onlineRooms();
    openCard(screen, 2);
    EXPECT_FALSE(rooms.isOpen());
    EXPECT_FALSE(screen.shell().backShown());
    EXPECT_EQ(rooms.pendingCard(), 0);
    EXPECT_TRUE(rooms.networkNotice().isShown());  // the player's own tap found no network

    // Just the flag is set and no server runs, so the second tap shows that the card opens on the
    // flag alone.
    UserData::get()->setBoolForKey("isOnline", true);
    frames(30);  // the card's press bounce
    tapNode(*screen.shell().carousel().card(2));
    ASSERT_TRUE(rooms.online().isOpen());
    // The choice is an index, not a number of people: the stored 1 is the second button, three
    // players.
    EXPECT_EQ(rooms.online().sizes().chosen(), 1);
    EXPECT_TRUE(rooms.online().sizes().pulsesOnlyChosen());
    EXPECT_EQ(rooms.online().stepper().prizeLabel()->string(), "950");
}

TEST_F(SnakesLobbyOnline, ButtonsOnAClosedConnectionOnlyProbe) {
    for (int button = 0; button < 3; ++button) {
        SCOPED_TRACE(button);
        snakes::MainScreenSnakeAndLadder& screen = enterLobby();
        // Without the flag the card would only probe and its panel would stay shut. No server
        // runs, so it is the button tapped below that finds the connection closed.
        UserData::get()->setBoolForKey("isOnline", true);
        UserData::get()->setIntegerForKey("Coin", 5000);
        lobby::OnlineRooms& rooms = screen.onlineRooms();
        openCard(screen, button == 0 ? 2 : 3);
        rooms.friends().codeBox().setText("654321");
        tapNode(button == 0   ? rooms.online().startButton()
                : button == 1 ? rooms.friends().createButton()
                              : rooms.friends().joinButton());
        EXPECT_EQ(stored("Coin"), 5000);
        EXPECT_TRUE(matches_.empty());
        EXPECT_TRUE(rooms.friends().joinButton().isEnabled());
        // The fallback is true, so this passes only if false was really stored after the tap.
        EXPECT_FALSE(UserData::get()->getBoolForKey("isOnline", true));
    }
}

TEST_F(SnakesLobbyOnline, ComputerGameIsReportedAtOnceWhileOnline) {
    snakes::MainScreenSnakeAndLadder& screen = enterLobby();
    connect();
    UserData& data = *UserData::get();
    data.setStringForKey("myID", "me-3");
    data.setIntegerForKey("StotalPlayVsComp", 2);
    data.setIntegerForKey("SvsCompWin", 1);
    data.setBoolForKey("isUpdateData", false);
    openCard(screen, 0);
    tapNode(screen.vsComputer().startButton());
    tapNode(screen.boardChoice().defaultButton());
    ASSERT_EQ(matches_, std::vector<int>{static_cast<int>(GameMode::VsComputer)});
    const auto report = protocol::readUpdateVsComputer(server_->request("UVCWP", turn()));
    ASSERT_TRUE(report) << report.error();
    // Two games were stored and this one makes three. The win count stays at 1, as the game has
    // just begun.
    EXPECT_EQ(*report, (protocol::UpdateVsComputer{"me-3", 3, 1, false}));
    EXPECT_FALSE(data.getBoolForKey("isUpdateData", true));
}

TEST_F(SnakesLobbyOnline, StartPlaysTheStandardBoardAndJoinAsksForThisGame) {
    snakes::MainScreenSnakeAndLadder& screen = enterLobby();
    connect();
    UserData::get()->setIntegerForKey("Coin", 3000);
    lobby::OnlineRooms& rooms = screen.onlineRooms();
    openCard(screen, 3);
    // The id is stored after the panel has opened and must still reach the request, so JOIN cannot
    // rely on a copy taken at the opening.
    UserData::get()->setStringForKey("myID", "me-2");
    rooms.friends().codeBox().setText("987654");
    tapNode(rooms.friends().joinButton());
    const auto join = protocol::readJoinRoom(server_->request("vsFriendJoinRoom", turn()));
    ASSERT_TRUE(join) << join.error();
    EXPECT_EQ(*join, (protocol::JoinRoom{"me-2", "987654", protocol::Game::Snakes, 3000}));
    EXPECT_FALSE(GameUtils::get()->isLudoLobby);

    screen.shell().backTapped();
    openCard(screen, 2);
    tapNode(*rooms.online().sizes().button(1));  // three players
    tapNode(rooms.online().stepper().arrow(true));
    screen.local().rows().nameBox(0).setText("Mira");  // typed in the local panel, not started there
    tapNode(rooms.online().startButton());
    ASSERT_EQ(matches_, std::vector<int>{static_cast<int>(GameMode::Online)});
    // The stepper was moved one step, and the entry paid is 3000 - 1000 = 2000 coins. The prize
    // checked next is kept as text, not as a number.
    EXPECT_EQ(stored("Coin"), 1000);
    EXPECT_EQ(UserData::get()->getStringForKey("winAmount", ""), "3800");
    EXPECT_EQ(UserData::get()->getStringForKey("player1", ""), "Mira");
    for (int k = 1; k <= 4; ++k) {
        const std::string n = std::to_string(k);
        EXPECT_EQ(stored(("playerMode" + n).c_str()),
                  static_cast<int>(k <= 3 ? SeatType::Human : SeatType::Empty));
    }
}

TEST_F(SnakesLobbyOnline, StartAndCreateWithoutTheLocalPanelKeepTheStoredNames) {
    for (const bool create : {false, true}) {
        SCOPED_TRACE(create ? "CREATE" : "START");
        snakes::MainScreenSnakeAndLadder& screen = enterLobby({768, 1024}, [] {
            const char* names[] = {"Mira", "Jo", "", "Ravi"};
            for (int k = 0; k < 4; ++k) {
                UserData::get()->setStringForKey(("player" + std::to_string(k + 1)).c_str(), names[k]);
            }
        });
        connect();
        UserData::get()->setIntegerForKey("Coin", 3000);
        lobby::OnlineRooms& rooms = screen.onlineRooms();
        openCard(screen, create ? 3 : 2);
        tapNode(create ? rooms.friends().createButton() : rooms.online().startButton());
        ASSERT_EQ(matches_, std::vector<int>{static_cast<int>(GameMode::Online)});
        // The fallback "?" tells a lost key from a name stored empty. The third name is empty and
        // has to stay so, with no default put in its place.
        EXPECT_EQ(UserData::get()->getStringForKey("player1", "?"), "Mira");
        EXPECT_EQ(UserData::get()->getStringForKey("player2", "?"), "Jo");
        EXPECT_EQ(UserData::get()->getStringForKey("player3", "?"), "");
        EXPECT_EQ(UserData::get()->getStringForKey("player4", "?"), "Ravi");
        // Each pass makes its own connection, so this server has to go before the next
        // enterLobby() brings up another lobby.
        server_.reset();
    }
}

}  // namespace
