// The Snakes & Ladders lobby on screen: reached from the Ludo lobby, cards open their panels by taps, the
// back key closes what is open and then asks to quit, exactly one count pulses, the switch back to Ludo
// waits for closed panels, and the counts the Ludo lobby stored wider are narrowed.
#include <gtest/gtest.h>

#include "engine/widgets/button.h"
#include "engine/widgets/menu_item.h"
#include "engine/widgets/page_view.h"
#include "lobby/choice_row.h"
#include "lobby/country_list.h"
#include "lobby/lobby_shell.h"
#include "lobby/name_rows.h"
#include "lobby/quit_popup.h"
#include "lobby/room_and_update_popups.h"
#include "lobby/settings_fan.h"
#include "lobby/top_panel.h"
#include "lobby_fixture.h"
#include "snakes/lobby/board_choice.h"
#include "snakes/lobby/local_panel.h"
#include "snakes/lobby/vs_computer_panel.h"

namespace {

class SnakesLobbyScene : public SnakesLobbyFixture {};
/// Screen heights at the design width.
class SnakesLobbySizes : public SnakesLobbyFixture, public ::testing::WithParamInterface<int> {};

TEST_P(SnakesLobbySizes, CardTapsOpenPanelsAndBackKeyClosesThenAsksToQuit) {
    auto& screen = enterLobby({768, static_cast<float>(GetParam())});
    EXPECT_EQ(curScene(), static_cast<int>(SceneId::SNLLobby));
    EXPECT_FALSE(GameUtils::get()->isLudoLobby);
    // The cards are 448 wide, so x 224 is a card's middle. The point is taken once in world space
    // and used again after each page turn, when another card has come to the centre.
    const engine::Vec2 centreCard = screen.shell().carousel().card(0)->convertToWorldSpace({224, 207});
    // This lobby's cards overlap their neighbours by 40, less than the Ludo lobby's.
    EXPECT_FLOAT_EQ(screen.shell().carousel().card(1)->convertToWorldSpace({224, 207}).x - centreCard.x,
                    448 - 40);
    tap(centreCard);
    ASSERT_TRUE(screen.vsComputer().isOpen());
    EXPECT_TRUE(screen.shell().backShown());
    EXPECT_TRUE(screen.vsComputer().counts().pulsesOnlyChosen());

    backKey();
    EXPECT_FALSE(screen.vsComputer().isOpen());
    EXPECT_FALSE(screen.shell().backShown());
    EXPECT_FALSE(screen.shell().quit().isShown());
    // Nothing is left open now, so the same key asks to quit, and a third press takes the question
    // back.
    backKey();
    EXPECT_TRUE(screen.shell().quit().isShown());
    backKey();
    EXPECT_FALSE(screen.shell().quit().isShown());

    // The neighbouring card is too faint to take a tap until it is turned to the centre.
    tap(screen.shell().carousel().card(1)->convertToWorldSpace({100, 207}));
    // The tap was 100 into the card, past the 40 that the cards share, so it fell on the neighbour
    // and not on the centre card.
    EXPECT_FALSE(screen.local().isOpen());
    screen.shell().carousel().view().scrollToPage(1);
    // The tap below needs the turned card at rest in the centre, so the scroll gets 40 frames.
    frames(40);
    tap(centreCard);
    ASSERT_TRUE(screen.local().isOpen());
    EXPECT_TRUE(screen.local().counts().pulsesOnlyChosen());
    tapNode(screen.shell().backButton());
    EXPECT_FALSE(screen.local().isOpen());

    // The online cards do nothing yet.
    screen.shell().carousel().view().scrollToPage(2);
    frames(40);
    tap(centreCard);
    EXPECT_FALSE(screen.shell().backShown());
}

INSTANTIATE_TEST_SUITE_P(Screens, SnakesLobbySizes, ::testing::Values(1024, 1664));

TEST_F(SnakesLobbyScene, OneCountPulsesAfterReopeningWithAnotherChoice) {
    auto& screen = enterLobby();
    openCard(screen, 1);
    tapNode(*screen.local().counts().button(2));
    // Choice 2 is the third button and stands for four players, as the counts start at two.
    EXPECT_EQ(screen.local().rows().players(), 4);
    backKey();
    openCard(screen, 1);
    EXPECT_EQ(screen.local().counts().chosen(), 2);
    EXPECT_TRUE(screen.local().counts().pulsesOnlyChosen());
    // The other panel is closed, so neither of its two buttons may still be running a pulse.
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(screen.vsComputer().counts().button(c)->numberOfRunningActions(), 0);
    }
}

TEST_F(SnakesLobbyScene, LudoSwitchWaitsASecondAndForClosedPanels) {
    auto& screen = enterLobby();
    tapNode(screen.shell().switchButton());
    EXPECT_EQ(curScene(), static_cast<int>(SceneId::SNLLobby));  // not yet enabled
    // 62 frames are just over a second at 60 a second, so the next tap is refused because of the
    // open panel and not because of the wait.
    frames(62);
    openCard(screen, 0);
    tapNode(screen.shell().switchButton());
    EXPECT_EQ(curScene(), static_cast<int>(SceneId::SNLLobby));
    backKey();
    // A value other than -1 is stored first, so the -1 below must have been written by the switch.
    UserData::get()->setIntegerForKey("openMode", 1);
    tapNode(screen.shell().switchButton());
    EXPECT_EQ(curScene(), static_cast<int>(SceneId::LudoLobby));
    EXPECT_EQ(UserData::get()->getIntegerForKey("openMode", 0), -1);
}

TEST_F(SnakesLobbyScene, WiderCountsOfTheLudoLobbyAreNarrowed) {
    struct Case {
        const char* key;
        int stored, narrowed;
    };
    // The stored value is an index, cut down to the last button this lobby has: 3 becomes 1 where
    // there are two counts, 4 becomes 2 where there are three. Values that fit, such as 2 and 0
    // here, stay as they are.
    const Case cases[] = {{"compTotalPlayer", 3, 1},
                          {"localTotalPlayer", 4, 2},
                          {"ompTotalPlayer", 2, 2},
                          {"ompTotalPlayer", 3, 2},
                          {"compTotalPlayer", 0, 0}};
    enterLobby();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        UserData::get()->setIntegerForKey(c.key, c.stored);
        // The narrowing happens as the lobby is built, so each case needs a fresh one.
        rebuildLobby();
        EXPECT_EQ(UserData::get()->getIntegerForKey(c.key, -1), c.narrowed);
    }
    UserData::get()->setIntegerForKey("localTotalPlayer", 4);
    auto& screen = rebuildLobby();
    openCard(screen, 1);
    EXPECT_EQ(screen.local().counts().chosen(), 2);
    EXPECT_EQ(screen.local().rows().players(), 4);
}

TEST_F(SnakesLobbyScene, ColourTrayOpensFromARowAndItsBackdropClosesIt) {
    auto& screen = enterLobby();
    openCard(screen, 1);
    lobby::NameRows& rows = screen.local().rows();
    tapNode(*screen.local().counts().button(2));
    tapNode(rows.colourButton(1));
    ASSERT_TRUE(rows.trayOpen());
    tapNode(rows.trayButton(3));  // row 3's colour
    // Taking a colour that another row has swaps the two: row 1 gets 3 and row 3 gets row 1's old
    // 1, so the two rows never end up sharing a colour.
    EXPECT_EQ(rows.colours()[1], 3);
    EXPECT_EQ(rows.colours()[3], 1);
    tapNode(rows.colourButton(0));
    ASSERT_TRUE(rows.trayOpen());
    backKey();  // the back button closes the tray with the panel
    EXPECT_FALSE(rows.trayOpen());
    EXPECT_FALSE(screen.local().isOpen());
}

TEST_F(SnakesLobbyScene, NewerServerVersionClosesOnlyTheOnlineCards) {
    GameUtils::get()->latestVersion = 1.22f;
    auto& screen = enterLobby();
    EXPECT_FALSE(screen.shell().update().isShown());  // only the first lobby after the splash offers it
    screen.shell().carousel().view().setCurrentPageIndex(3);
    frames(2);
    tapNode(*screen.shell().carousel().card(3));
    EXPECT_TRUE(screen.shell().update().isShown());
    screen.shell().update().hide();
    openCard(screen, 0);
    EXPECT_TRUE(screen.vsComputer().isOpen());
    // The version lives in the shared GameUtils and would reach later tests. The checks above are
    // EXPECTs, so this line runs even after one of them fails.
    GameUtils::get()->latestVersion = 1.0f;
}

TEST_F(SnakesLobbyScene, ItsControlsAsOperationsKeepTheGuardsOfATap) {
    auto& screen = enterLobby();
    screen.vudoRedoClick();  // the switch waits a second
    EXPECT_EQ(curScene(), static_cast<int>(SceneId::SNLLobby));
    screen.pageViewButtonClick(1);  // off centre
    EXPECT_FALSE(screen.local().isOpen());
    screen.pageViewButtonClick(0);
    ASSERT_TRUE(screen.vsComputer().isOpen());
    screen.Comp2Por4P(1);
    screen.compCoinSelections(4);
    EXPECT_EQ(UserData::get()->getIntegerForKey("compTotalPlayer", -1), 1);
    EXPECT_EQ(UserData::get()->getIntegerForKey("compCoinNo", -1), 4);
    screen.compPlayClick();
    ASSERT_TRUE(screen.boardChoice().isOpen());
    // Back peels off one layer at a time: the board choice first, then the panel beneath it.
    screen.backBtnClick();
    EXPECT_FALSE(screen.boardChoice().isOpen());
    EXPECT_TRUE(screen.vsComputer().isOpen());
    screen.backBtnClick();
    EXPECT_FALSE(screen.vsComputer().isOpen());

    backKey();
    ASSERT_TRUE(screen.shell().quit().isShown());
    // Answer 0 closes the popup and the lobby stays.
    screen.exitBtnTapped(0);
    EXPECT_FALSE(screen.shell().quit().isShown());
    screen.openCountrySelectionView();
    ASSERT_TRUE(screen.shell().countries().isOpen());
    screen.countrySelect(5);
    EXPECT_FALSE(screen.shell().countries().isOpen());
    EXPECT_EQ(UserData::get()->getIntegerForKey("Country", 0), 5);

    frames(20);  // the card's press has settled
    screen.pageViewButtonClick(0);
    // These calls have to follow the order of a player's taps: the card opens the panel, START
    // opens the board choice, and the board starts the match.
    screen.compPlayClick();
    screen.defultBoardClick();
    // The first START led to no match because back left the board choice, so the list holds this
    // one game.
    EXPECT_EQ(matches_, std::vector<int>{static_cast<int>(GameMode::VsComputer)});
}

}  // namespace
