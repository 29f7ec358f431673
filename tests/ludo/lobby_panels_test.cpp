// The lobby's shared panels as the player reaches them: the avatar, the flag, RULES, the shop and the back
// key.
#include "engine/widgets/menu_item.h"
#include "lobby/country_list.h"
#include "lobby/language_panel.h"
#include "lobby/lobby_shell.h"
#include "lobby/profile_panel.h"
#include "lobby/shop_panel.h"
#include "lobby/top_panel.h"
#include "lobby_fixture.h"
#include "match/rules_help.h"

namespace {

class LobbyPanels : public LobbyFixture {};

TEST_F(LobbyPanels, TheAvatarAndTheFlagOpenTheirPanelsAndBackClosesThem) {
    ludo::MainScreen& lobby = enterLobby();
    tapNode(lobby.shell().top().avatarButton());
    EXPECT_TRUE(lobby.shell().profile().isOpen());
    EXPECT_TRUE(lobby.shell().backShown());
    // The picker lies over the profile panel, and one press of the back key must close both, not
    // just the upper one.
    lobby.shell().profile().openPicker();
    backKey();
    EXPECT_FALSE(lobby.shell().profile().isOpen());
    EXPECT_FALSE(lobby.shell().profile().pickerOpen());
    EXPECT_FALSE(lobby.shell().backShown());

    tapNode(lobby.shell().top().flagButton());
    EXPECT_TRUE(lobby.shell().countries().isOpen());
    // The rows exist only while the list is open: 193 here, and none after the back key has closed
    // it.
    EXPECT_EQ(lobby.shell().countries().rows(), 193u);
    backKey();
    EXPECT_FALSE(lobby.shell().countries().isOpen());
    EXPECT_EQ(lobby.shell().countries().rows(), 0u);
}

TEST_F(LobbyPanels, ChoosingHindiBuildsTheLobbyAgain) {
    ludo::MainScreen& first = enterLobby();
    first.shell().languages().open();
    EXPECT_TRUE(first.shell().languages().choose(1));
    // The language change builds a new lobby scene; these frames let it become the running one
    // before lobby() looks it up.
    frames(2);
    ludo::MainScreen& second = lobby();
    EXPECT_NE(&first, &second);
    // The key is spelled this way in the settings; with another spelling the read would fall back
    // to the default 0.
    EXPECT_EQ(UserData::get()->getIntegerForKey("launguage_id", 0), 1);
    EXPECT_FALSE(second.shell().languages().isOpen());
}

TEST_F(LobbyPanels, RulesOpensTheHelpOverTheBareLobbyAndTheBackKeyClosesIt) {
    ludo::MainScreen& lobby = enterLobby();
    tapNode(lobby.shell().rulesButton());
    EXPECT_TRUE(lobby.rules().isOpen());
    EXPECT_TRUE(lobby.shell().backShown());
    // The flag button is pressed at its usual place, yet the open help must take the touch, so the
    // country list stays shut.
    tapNode(lobby.shell().top().flagButton());  // the help covers the lobby
    EXPECT_FALSE(lobby.shell().countries().isOpen());
    backKey();
    EXPECT_FALSE(lobby.rules().isOpen());
    EXPECT_FALSE(lobby.shell().backShown());
}

TEST_F(LobbyPanels, TheShopSellsNothingAndTheBackButtonClosesIt) {
    ludo::MainScreen& lobby = enterLobby();
    const int coins = UserData::get()->getIntegerForKey("Coin", 0);
    lobby::ShopPanel& shop = *lobby.shell().shop();
    EXPECT_FALSE(shop.isOpen());  // nothing in the lobby opens it
    shop.open();
    // The shop is opened directly here, so the test has to show the back button itself before it
    // can tap it.
    lobby.shell().showBack();
    for (int pack = 0; pack < static_cast<int>(lobby::kShopPacks.size()); ++pack) {
        tapNode(shop.packButton(pack));
    }
    // Every pack has been tapped once by now, and the balance must be what it was before the shop
    // opened.
    EXPECT_EQ(UserData::get()->getIntegerForKey("Coin", 0), coins);
    tapNode(lobby.shell().backButton());
    EXPECT_FALSE(shop.isOpen());
    EXPECT_FALSE(lobby.shell().backShown());
}

}  // namespace
