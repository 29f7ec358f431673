// The Snakes & Ladders lobby's shared panels as the player reaches them: the profile with this game's own
// statistics, the flag, the lucky wheel, the languages, and the order in which the back key closes them.
#include <algorithm>

#include "engine/nodes/label.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/menu_item.h"
#include "lobby/confirm_popup.h"
#include "lobby/country_list.h"
#include "lobby/language_panel.h"
#include "lobby/lobby_shell.h"
#include "lobby/lucky_wheel.h"
#include "lobby/profile_panel.h"
#include "lobby/quit_popup.h"
#include "lobby/top_panel.h"
#include "lobby_fixture.h"
#include "rules/prizes.h"
#include "services/translate.h"
#include "snakes/lobby/vs_computer_panel.h"

namespace {

class SnakesLobbyPanels : public SnakesLobbyFixture {};

// Searches the node and everything under it, depth first, and stops at the first hit. A label must
// match in full, so "QUIT" is not found inside a longer text, and a hidden label counts as well.
bool hasText(const engine::Node& node, const std::string& text) {
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    if (label != nullptr && label->string() == text) return true;
    return std::ranges::any_of(node.children(), [&](const auto& child) { return hasText(*child, text); });
}

TEST_F(SnakesLobbyPanels, TheProfileCountsThisGamesMatchesAndTheLevelAllWins) {
    snakes::MainScreenSnakeAndLadder& screen = enterLobby({768, 1024}, [] {
        UserData& d = *UserData::get();
        d.setIntegerForKey("SvsCompWin", 7);
        d.setIntegerForKey("StotalPlayVsComp", 17);
        d.setIntegerForKey("SvsOMPWin", 0);
        d.setIntegerForKey("StotalPlayVsOMP", 0);
        // Ludo's matches count for the level only.
        d.setIntegerForKey("vsCompWin", 4);
        d.setIntegerForKey("totalPlayVsComp", 30);
    });
    const lobby::ProfileStats& s = screen.shell().profile().stats();
    EXPECT_EQ(s.played, 17);
    EXPECT_EQ(s.won, 7);
    // 7 wins of 17 are 41.2 percent, given as the whole number 41. Ludo's 30 matches are left out
    // of both figures.
    EXPECT_EQ(s.winRate, 41);
    // The 7 wins here and Ludo's 4 make the 11.
    EXPECT_EQ(screen.shell().top().level().number, 3);  // 11 wins in all
    EXPECT_EQ(UserData::get()->getIntegerForKey("MyLvl", 0), 3);
}

TEST_F(SnakesLobbyPanels, EachTopPanelControlOpensItsPanelOverTheBareLobbyAndBackClosesIt) {
    snakes::MainScreenSnakeAndLadder& screen = enterLobby();
    frames(61);  // the wheel is free at its first tick
    // The control and the open check are functions, so each looks its node or panel up when it is
    // used, not when the table is built.
    struct Case {
        const char* what;
        std::function<engine::Node&()> control;
        std::function<bool()> open;
        bool back;  ///< the back button comes with it
    };
    const Case cases[] = {
        {"avatar", [&]() -> engine::Node& { return screen.shell().top().avatarButton(); },
         [&] { return screen.shell().profile().isOpen(); }, true},
        {"flag", [&]() -> engine::Node& { return screen.shell().top().flagButton(); },
         [&] { return screen.shell().countries().isOpen(); }, false},
        {"wheel", [&]() -> engine::Node& { return screen.shell().wheel().button(); },
         [&] { return screen.shell().wheel().isOpen(); }, true},
        {"languages", [&]() -> engine::Node& { return screen.shell().languageButton(); },
         [&] { return screen.shell().languages().isOpen(); }, true},
    };
    for (const Case& c : cases) {
        tapNode(c.control());
        EXPECT_TRUE(c.open()) << c.what;
        // The country list comes without the back button, yet the back key closes it like the
        // rest.
        EXPECT_EQ(screen.shell().backShown(), c.back) << c.what;
        backKey();
        EXPECT_FALSE(c.open()) << c.what;
        EXPECT_FALSE(screen.shell().backShown()) << c.what;
        // One press must do one thing: the key that closed the panel may not raise the quit popup
        // as well. Each row also needs the bare lobby that the row before it leaves.
        EXPECT_FALSE(screen.shell().quit().isShown()) << c.what;
    }
    // With a set-up panel open the top panel's controls wait.
    openCard(screen, 0);
    ASSERT_TRUE(screen.vsComputer().isOpen());
    // activate() works the control directly, with no touch that the open panel could catch, so the
    // guard tested is the control's own.
    screen.shell().top().avatarButton().activate();
    screen.shell().top().flagButton().activate();
    EXPECT_FALSE(screen.shell().profile().isOpen());
    EXPECT_FALSE(screen.shell().countries().isOpen());
}

TEST_F(SnakesLobbyPanels, AnAvatarSavedOfflineIsShownAndMarkedAndAPickLeftIsDropped) {
    snakes::MainScreenSnakeAndLadder& screen = enterLobby();
    lobby::ProfilePanel& profile = screen.shell().profile();
    tapNode(screen.shell().top().avatarButton());
    profile.openPicker();
    profile.pick(7);
    // Closing without savePick() puts the picked avatar back to the saved one, so the 7 is gone.
    profile.closePicker();
    EXPECT_EQ(profile.picked(), profile.saved());
    profile.openPicker();
    profile.pick(9);
    profile.savePick();
    EXPECT_EQ(UserData::get()->getIntegerForKey("ProfileImgNo", 0), 9);
    // There is no connection, so the save also sets the flag for data that has yet to be sent.
    EXPECT_TRUE(UserData::get()->getBoolForKey("isUpdateData", false));
    // The back button lies beneath the picker: a tap there closes the picker alone.
    profile.openPicker();
    tapNode(screen.shell().backButton());
    EXPECT_FALSE(profile.pickerOpen());
    EXPECT_TRUE(profile.isOpen());
    tapNode(screen.shell().backButton());
    EXPECT_FALSE(profile.isOpen());
}

TEST_F(SnakesLobbyPanels, ASpinHidesTheBackButtonAndTheCoinLabelsFollowWhenTheWheelStops) {
    snakes::MainScreenSnakeAndLadder& screen = enterLobby({768, 1024}, [] {
        UserData::get()->setIntegerForKey("Coin", 1000);
        UserData::get()->setIntegerForKey("lastSpinTime", 0);
    });
    frames(61);
    tapNode(screen.shell().wheel().button());
    ASSERT_TRUE(screen.shell().wheel().spin());
    // The draw is already fixed when spin() returns, so the total can be worked out here, before
    // the wheel has stopped.
    const std::string total = std::to_string(1000 + rules::wheelPrize(screen.shell().wheel().lastDraw()));
    EXPECT_EQ(std::to_string(UserData::get()->getIntegerForKey("Coin", 0)), total);
    EXPECT_FALSE(screen.shell().backShown());
    // At 60 frames a second this is nine seconds, long enough for the wheel to stop and close by
    // itself.
    frames(60 * 9);
    EXPECT_FALSE(screen.shell().wheel().isOpen());
    EXPECT_EQ(screen.shell().top().coinLabel().string(), total);
    EXPECT_EQ(screen.shell().profile().coinLabel().string(), total);
    EXPECT_FALSE(screen.shell().wheel().button().isEnabled());
}

TEST_F(SnakesLobbyPanels, TheCountryListClosesByARowATapBesideItOrTheBackKey) {
    snakes::MainScreenSnakeAndLadder& screen = enterLobby();
    lobby::LobbyShell& shell = screen.shell();
    tapNode(shell.top().flagButton());
    ASSERT_EQ(shell.countries().rows(), 193u);
    // The row's index is what gets stored: items()[1] gives Country 1.
    tapNode(*shell.countries().list().items()[1]);
    EXPECT_EQ(UserData::get()->getIntegerForKey("Country", 0), 1);
    EXPECT_FALSE(shell.countries().isOpen());
    EXPECT_FALSE(shell.backShown());

    tapNode(shell.top().flagButton());
    tap({40, 500});  // beside the list
    EXPECT_FALSE(shell.countries().isOpen());
    // The rows go when the list closes, and the country chosen before stays at 1.
    EXPECT_EQ(shell.countries().rows(), 0u);
    EXPECT_EQ(UserData::get()->getIntegerForKey("Country", 0), 1);
    EXPECT_FALSE(shell.backShown());

    tapNode(shell.top().flagButton());
    backKey();
    EXPECT_EQ(shell.countries().rows(), 0u);
    EXPECT_FALSE(shell.backShown());
    // Nothing is open any more, so this second press goes on to the quit popup.
    backKey();
    EXPECT_TRUE(shell.quit().isShown());
}

TEST_F(SnakesLobbyPanels, ChoosingHindiBuildsThisLobbyAgain) {
    snakes::MainScreenSnakeAndLadder& first = enterLobby();
    tapNode(first.shell().languageButton());
    EXPECT_TRUE(first.shell().languages().choose(1));
    // The rebuild needs frames to run, and it may destroy the first lobby. From here on the old
    // reference must not be read through; the check below compares addresses and nothing more.
    frames(2);
    snakes::MainScreenSnakeAndLadder& second = lobby();
    EXPECT_NE(&first, &second);
    EXPECT_EQ(curScene(), static_cast<int>(SceneId::SNLLobby));
    EXPECT_EQ(UserData::get()->getIntegerForKey("launguage_id", 0), 1);
    EXPECT_FALSE(second.shell().languages().isOpen());
    // This lobby's quit popup names itself in the chosen language too.
    const engine::Node& quit = second.shell().quit().popup().layer();
    EXPECT_TRUE(hasText(quit, translate("QUIT")));
    // The two checks can both hold only if translate() no longer gives the English word back, so a
    // missing translation fails here too.
    EXPECT_FALSE(hasText(quit, "QUIT"));
}

}  // namespace
