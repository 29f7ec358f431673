// The lobby's shared panels as the player reaches them: the avatar, the flag and the back key.
#include "engine/widgets/menu_item.h"
#include "lobby/country_list.h"
#include "lobby/language_panel.h"
#include "lobby/profile_panel.h"
#include "lobby/top_panel.h"
#include "lobby_fixture.h"

namespace {

class LobbyPanels : public LobbyFixture {};

TEST_F(LobbyPanels, TheAvatarAndTheFlagOpenTheirPanelsAndBackClosesThem) {
    ludo::MainScreen& lobby = enterLobby();
    tapNode(lobby.topPanel().avatarButton());
    EXPECT_TRUE(lobby.profile().isOpen());
    EXPECT_TRUE(lobby.backShown());
    lobby.profile().openPicker();
    backKey();
    EXPECT_FALSE(lobby.profile().isOpen());
    EXPECT_FALSE(lobby.profile().pickerOpen());
    EXPECT_FALSE(lobby.backShown());

    tapNode(lobby.topPanel().flagButton());
    EXPECT_TRUE(lobby.countries().isOpen());
    EXPECT_EQ(lobby.countries().rows(), 193u);
    backKey();
    EXPECT_FALSE(lobby.countries().isOpen());
    EXPECT_EQ(lobby.countries().rows(), 0u);
}

TEST_F(LobbyPanels, ChoosingHindiBuildsTheLobbyAgain) {
    ludo::MainScreen& first = enterLobby();
    first.languages().open();
    EXPECT_TRUE(first.languages().choose(1));
    frames(2);
    ludo::MainScreen& second = lobby();
    EXPECT_NE(&first, &second);
    EXPECT_EQ(UserData::get()->getIntegerForKey("launguage_id", 0), 1);
    EXPECT_FALSE(second.languages().isOpen());
}

}  // namespace
