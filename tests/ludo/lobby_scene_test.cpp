// The Ludo lobby on screen: cards open their panels by taps, the back key closes what is open and then
// asks to quit, a finished match reopens its panel, and damaged settings never break the lobby.
#include <gtest/gtest.h>

#include "engine/nodes/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/menu_item.h"
#include "engine/widgets/page_view.h"
#include "lobby/carousel.h"
#include "lobby/confirm_popup.h"
#include "lobby/lobby_shell.h"
#include "lobby/quit_popup.h"
#include "lobby/room_and_update_popups.h"
#include "lobby/settings_fan.h"
#include "lobby/top_panel.h"
#include "lobby_fixture.h"
#include "ludo/lobby/local_panel.h"
#include "ludo/lobby/vs_computer_panel.h"

namespace {

// These tests enter the lobby themselves, because enterLobby takes the screen size and a hook that
// prepares settings, and rebuildLobby builds the lobby again from whatever the test has stored
// since.
class LobbyScene : public LobbyFixture {};
/// Screen heights at the design width.
class LobbySizes : public LobbyFixture, public ::testing::WithParamInterface<int> {};

// Runs the same walk at both heights. Points are taken from a card's own coordinates through
// convertToWorldSpace, so the taps follow the carousel wherever the layout puts it.
TEST_P(LobbySizes, CardTapsOpenPanelsAndBackKeyClosesThenAsksToQuit) {
    {
        ludo::MainScreen& screen = enterLobby({768, static_cast<float>(GetParam())});
        // Converted once, while card 0 is in the centre, and reused after each scroll: the point
        // stays fixed on the screen, so it then hits whichever card has been turned there.
        // Computing it after a scroll would follow card 0 away from the centre.
        const engine::Vec2 centreCard = screen.shell().carousel().card(0)->convertToWorldSpace({224, 207});
        tap(centreCard);
        ASSERT_TRUE(screen.vsComputer().isOpen());
        EXPECT_TRUE(screen.shell().backShown());
        EXPECT_EQ(screen.vsComputer().modes().chosen(), 0);
        EXPECT_TRUE(screen.vsComputer().modes().pulsesOnlyChosen());

        // Each back press does one step: the first closes the panel without asking to quit, the
        // second shows the quit popup, the third hides it again.
        backKey();
        EXPECT_FALSE(screen.vsComputer().isOpen());
        EXPECT_FALSE(screen.shell().backShown());
        EXPECT_FALSE(screen.shell().quit().isShown());
        backKey();
        EXPECT_TRUE(screen.shell().quit().isShown());
        backKey();
        EXPECT_FALSE(screen.shell().quit().isShown());

        // The neighbouring card is too faint to take a tap until it is turned to the centre.
        const engine::Vec2 side = screen.shell().carousel().card(1)->convertToWorldSpace({100, 207});
        tap(side);
        EXPECT_FALSE(screen.local().isOpen());
        screen.shell().carousel().view().scrollToPage(1);
        // scrollToPage needs frames to bring the card to the centre; tapping too early would meet
        // a card that does not yet take taps. Tests that jump with setCurrentPageIndex wait for
        // two frames only.
        frames(40);
        tap(centreCard);
        EXPECT_TRUE(screen.local().isOpen());
        tapNode(screen.shell().backButton());
        EXPECT_FALSE(screen.local().isOpen());

        // The online cards do nothing yet.
        screen.shell().carousel().view().scrollToPage(2);
        frames(40);
        tap(centreCard);
        EXPECT_FALSE(screen.shell().backShown());
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LobbySizes, ::testing::Values(1024, 1664));

TEST_F(LobbyScene, OneModePulsesAfterReopeningWithAnotherChoice) {
    ludo::MainScreen& screen = enterLobby();
    // At the 768 design width, x 384 is the middle, so this tap lands on the centred card.
    tap({384, 392});
    ludo::VsComputerPanel& panel = screen.vsComputer();
    // Mode 0 is chosen when the panel first opens, so picking 2 and reopening shows both that the
    // choice is kept and that no pulse is left behind on button 0.
    tapNode(*panel.modes().button(2));
    backKey();
    tap({384, 392});
    EXPECT_EQ(panel.modes().chosen(), 2);
    EXPECT_TRUE(panel.modes().pulsesOnlyChosen());
}

TEST_F(LobbyScene, FinishedMatchReopensItsPanelWithItsRuleMode) {
    // The first lobby brings the app up; the settings below are then written, and the rebuilt
    // lobby has to act on them without a tap.
    enterLobby();
    // Mode 1 names the local panel, the one expected to be open below.
    UserData::get()->setIntegerForKey("openMode", 1);
    GameUtils::get()->ruleMode = static_cast<int>(RuleMode::Quick);
    ludo::MainScreen& screen = rebuildLobby();
    ASSERT_TRUE(screen.local().isOpen());
    EXPECT_TRUE(screen.shell().backShown());
    EXPECT_EQ(screen.local().modes().chosen(), 1);
    EXPECT_TRUE(screen.local().modes().pulsesOnlyChosen());
    // Its own rule buttons act on it.
    tapNode(*screen.local().modes().button(2));
    EXPECT_EQ(screen.local().modes().chosen(), 2);
    // A running action here would mean that the local panel's buttons had also set off a pulse on
    // the closed computer panel.
    for (int m = 0; m < 3; ++m) EXPECT_EQ(screen.vsComputer().modes().button(m)->numberOfRunningActions(), 0);
    EXPECT_FALSE(screen.vsComputer().isOpen());
}

TEST_F(LobbyScene, DamagedSettingsFallBackToDefaults) {
    // The hook stores the bad values on the way into the lobby, so that its panels are built from
    // them.
    ludo::MainScreen& screen = enterLobby({768, 1024}, [] {
        UserData& d = *UserData::get();
        for (const char* key : {"compTotalPlayer", "localTotalPlayer", "compCoinNo", "EMH", "ProfileImgNo",
                                "Country", "launguage_id", "p1", "p4"}) {
            d.setIntegerForKey(key, 999);
        }
        // The loop above goes past the upper end of each range; this one goes below the lower end.
        d.setIntegerForKey("p2", -3);
        // Far past the last level's wins.
        d.setIntegerForKey("vsCompWin", 9000);
    });
    // Levels stop at 101, however many wins are stored.
    EXPECT_EQ(screen.shell().top().level().number, 101);
    EXPECT_EQ(screen.shell().top().levelLabel().string(), "Lv. 101");
    tap({384, 392});
    EXPECT_EQ(screen.vsComputer().counts().chosen(), 0);
    EXPECT_EQ(screen.vsComputer().level(), 0);
    EXPECT_EQ(screen.vsComputer().colour(), 0);
    backKey();
    screen.shell().carousel().view().setCurrentPageIndex(1);
    frames(2);
    tap({384, 392});
    ASSERT_TRUE(screen.local().isOpen());
    // The stored count of 999 ends as two players, and the bad p1, p2 and p4 end as the row's own
    // index, which leaves six different colours.
    EXPECT_EQ(screen.local().rows().players(), 2);
    EXPECT_EQ(screen.local().rows().colours(), (std::array<int, 6>{0, 1, 2, 3, 4, 5}));
}

TEST_F(LobbyScene, ColourTraySwapsClashingColours) {
    ludo::MainScreen& screen = enterLobby();
    screen.shell().carousel().view().setCurrentPageIndex(1);
    frames(2);
    tap({384, 392});
    lobby::NameRows& rows = screen.local().rows();
    tapNode(*screen.local().counts().button(4));
    tapNode(rows.colourButton(2));
    ASSERT_TRUE(rows.trayOpen());
    tapNode(rows.trayButton(4));  // row 4's colour
    EXPECT_FALSE(rows.trayOpen());
    // The colours start as 0 to 5. Row 2 takes colour 4, which row 4 holds, so row 4 gets row 2's
    // old colour 2 and no colour appears twice.
    EXPECT_EQ(rows.colours(), (std::array<int, 6>{0, 1, 4, 3, 2, 5}));
    // The keys count from 1 and the rows from 0: row 4 is stored under p5 and row 2 under p3.
    EXPECT_EQ(UserData::get()->getIntegerForKey("p5", -1), 2);
    EXPECT_EQ(UserData::get()->getIntegerForKey("p3", -1), 4);
}

TEST_F(LobbyScene, CoinsAndSettingsSwitches) {
    ludo::MainScreen& screen = enterLobby();
    screen.showCoins("4321");
    EXPECT_EQ(screen.shell().top().coinLabel().string(), "4321");
    EXPECT_EQ(LobbyView::current, &screen);

    lobby::SettingsFan& fan = screen.shell().settings();
    tapNode(fan.gear());
    // The fan needs time to unfold before its items can be tapped, and again to fold before isOpen
    // is read.
    frames(40);
    ASSERT_TRUE(fan.isOpen());
    // The switches are read first, so the test checks that a tap flips them, whatever state they
    // start in.
    const bool music = GameUtils::get()->isBGMEnable;
    const bool sound = GameUtils::get()->isSFXEnable;
    tapNode(fan.item(lobby::SettingsFan::Music));
    tapNode(fan.item(lobby::SettingsFan::Sound));
    EXPECT_EQ(GameUtils::get()->isBGMEnable, !music);
    EXPECT_EQ(GameUtils::get()->isSFXEnable, !sound);
    tapNode(fan.gear());
    frames(40);
    EXPECT_FALSE(fan.isOpen());
}

TEST_F(LobbyScene, NewerServerVersionClosesOnlyTheOnlineCards) {
    // 1.21 must leave the online card without an update popup and 1.22 must bring it up; the
    // computer card has to open in both passes.
    for (float version : {1.21f, 1.22f}) {
        SCOPED_TRACE(version);
        GameUtils::get()->latestVersion = version;
        // app_ is still null in the first pass, so that one enters the lobby and the second
        // rebuilds it with the new version.
        ludo::MainScreen& screen = app_ ? rebuildLobby() : enterLobby();
        EXPECT_FALSE(screen.shell().update().isShown());  // only the first lobby after the splash offers it
        screen.shell().carousel().view().setCurrentPageIndex(2);
        frames(2);
        tap({384, 392});
        EXPECT_EQ(screen.shell().update().isShown(), version > 1.21f);
        // Called in both passes, shown or not, so that no popup covers the tap on the computer
        // card.
        screen.shell().update().hide();
        screen.shell().carousel().view().setCurrentPageIndex(0);
        frames(2);
        tap({384, 392});
        EXPECT_TRUE(screen.vsComputer().isOpen());
    }
    // GameUtils is shared, so the raised version is not left in it.
    GameUtils::get()->latestVersion = 1.0f;
}

TEST_F(LobbyScene, ItsControlsAsOperationsKeepTheGuardsOfATap) {
    ludo::MainScreen& screen = enterLobby();
    // Card 0 is in the centre, so a click reported for card 1 has to be ignored, just as a tap on
    // a side card is.
    screen.pageViewButtonClick(1);  // off centre
    EXPECT_FALSE(screen.local().isOpen());
    screen.pageViewButtonClick(0);
    ASSERT_TRUE(screen.vsComputer().isOpen());
    screen.backBtnClick();
    EXPECT_FALSE(screen.vsComputer().isOpen());
    EXPECT_FALSE(screen.shell().backShown());

    UserData::get()->setIntegerForKey("openMode", 1);
    // Opens the panel that openMode names in the lobby already on screen, with no rebuild.
    screen.rematchThenOpenLayer();
    EXPECT_TRUE(screen.local().isOpen());
    EXPECT_TRUE(screen.shell().backShown());

    UserData::get()->setStringForKey("roomID", "654321");
    screen.rejoinPopup().show(true);
    // 0 is the refusal; it hides the popup and forgets the room as answer(false) does.
    screen.reJoinYesOrNo(0);
    EXPECT_FALSE(screen.rejoinPopup().isShown());
    EXPECT_EQ(UserData::get()->getStringForKey("roomID", ""), " ");
}

TEST_F(LobbyScene, RefusingTheRejoinForgetsTheRoom) {
    ludo::MainScreen& screen = enterLobby();
    UserData& d = *UserData::get();
    d.setStringForKey("roomID", "654321");
    d.setIntegerForKey("myNo", 2);
    for (int k = 1; k <= 6; ++k) {
        const std::string n = std::to_string(k);
        d.setStringForKey(("opPic" + n).c_str(), "https://pic/" + n);
        d.setStringForKey(("opName" + n).c_str(), "Name" + n);
        d.setStringForKey(("opID" + n).c_str(), "id" + n);
    }
    screen.rejoinPopup().show(true);
    screen.rejoinPopup().answer(false);
    EXPECT_FALSE(screen.rejoinPopup().isShown());
    EXPECT_EQ(d.getStringForKey("roomID", ""), " ");
    // The defaults passed to the getters here differ from the expected values, so a key that was
    // merely missing would fail the check: refusing has to write -1 and false.
    EXPECT_EQ(d.getIntegerForKey("myNo", 0), -1);
    EXPECT_FALSE(d.getBoolForKey("ReJoin", true));
    for (int k = 1; k <= 6; ++k) {
        const std::string n = std::to_string(k);
        EXPECT_EQ(d.getStringForKey(("opPic" + n).c_str(), ""), "1");
        EXPECT_EQ(d.getStringForKey(("opName" + n).c_str(), ""), " ");
        EXPECT_EQ(d.getStringForKey(("opID" + n).c_str(), ""), " ");
    }
}

TEST_F(LobbyScene, TopPanelShowsLevelAndBarOfAllWins) {
    struct Case {
        int ludoWins, snakesWins, level;
        float bar;
    };
    enterLobby();
    // The numbers fit a bar 170 wide and levels that each take one win more than the last,
    // starting at 5. Four wins fill 170 * 4 / 5 = 136. Ten wins are 5 for level 1 and 5 of the 6
    // for level 2. The first hundred levels take 5 + 6 + ... + 104 = 5450, so 5000 + 450 just
    // reaches level 101, where the bar stays empty.
    for (const Case& c : {Case{0, 0, 1, 0}, Case{4, 0, 1, 136}, Case{6, 4, 2, 170.0f * 5 / 6},
                          Case{5000, 450, 101, 0}, Case{9000, 0, 101, 0}}) {
        SCOPED_TRACE(c.ludoWins + c.snakesWins);
        // One key counts Ludo wins and the other snakes wins; the level has to come from their
        // sum.
        UserData::get()->setIntegerForKey("vsOMPWin", c.ludoWins);
        UserData::get()->setIntegerForKey("SvsCompWin", c.snakesWins);
        ludo::MainScreen& screen = rebuildLobby();
        EXPECT_EQ(screen.shell().top().levelLabel().string(), "Lv. " + std::to_string(c.level));
        EXPECT_EQ(UserData::get()->getIntegerForKey("MyLvl", 0), c.level);
        const engine::Node& fill = screen.shell().top().barFill();
        // An empty bar may be hidden instead of having no width, so a hidden fill counts as 0.
        EXPECT_NEAR(fill.isVisible() ? fill.contentSize().width : 0.0f, c.bar, 0.01);
    }
}

}  // namespace
