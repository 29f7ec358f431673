// What both lobbies share around their set-up panels, each case run in the Ludo and in the Snakes & Ladders
// lobby.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/director.h"
#include "engine/nodes/label.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/menu_item.h"
#include "lobby/lobby_shell.h"
#include "lobby/lucky_wheel.h"
#include "lobby/name_rows.h"
#include "lobby/profile_panel.h"
#include "lobby/room_and_update_popups.h"
#include "lobby/settings_fan.h"
#include "lobby/top_panel.h"
#include "lobby_fixture.h"
#include "ludo/lobby/local_panel.h"
#include "ludo/lobby/main_screen.h"
#include "services/ads_utils.h"
#include "snakes/lobby/local_panel.h"

namespace {

enum class Game { Ludo, Snakes };

const char* nameOf(Game g) {
    return g == Game::Ludo ? "Ludo" : "Snakes & Ladders";
}

/// The parts of a lobby on screen that these cases look at.
struct Shown {
    lobby::LobbyShell& shell;
    LobbyView& view;
    lobby::NameRows& rows;
};

class BothLobbies : public SnakesLobbyFixture {
  protected:
    /// Signs in as a guest and opens `g`'s lobby; `before` runs on the settings just before it is built.
    Shown enter(Game g, const std::function<void()>& before = {}) {
        if (g == Game::Snakes) {
            snakes::MainScreenSnakeAndLadder& s = enterLobby({768, 1024}, before);
            return {s.shell(), s, s.local().rows()};
        }
        app_.reset();
        std::filesystem::remove_all(dir_);
        boot();
        frames(220);  // the splash
        if (before) before();
        tap({384, 512 - 260});  // PLAY AS GUEST, offline
        return ludoShown();
    }
    /// A player who signed in before: the splash leads straight to the Ludo lobby.
    Shown enterLudoAfterSplash() {
        app_.reset();
        std::filesystem::remove_all(dir_);
        boot();
        store().set("isLogIn", "isLogIntrue");
        reboot();
        frames(220);
        return ludoShown();
    }
    Shown ludoShown() {
        auto* s = dynamic_cast<ludo::MainScreen*>(engine::Director::instance().runningScene());
        if (s == nullptr) throw std::runtime_error("the Ludo lobby is not on screen");
        return {s->shell(), *s, s->local().rows()};
    }
    static std::vector<std::string> sounds() { return engine::Director::instance().audio().takePlayed(); }
};

TEST_F(BothLobbies, ARewardedAdRaisesTheTopPanelAndTheProfileCoins) {
    for (Game g : {Game::Ludo, Game::Snakes}) {
        SCOPED_TRACE(nameOf(g));
        Shown s = enter(g);
        const std::string before = std::to_string(UserData::get()->getIntegerForKey("Coin", 0));
        ASSERT_EQ(s.shell.profile().coinLabel().string(), before);
        AdsUtils::creditCoinsReward(0);
        frames(30);  // the labels follow 0.3 s later
        const std::string total = std::to_string(UserData::get()->getIntegerForKey("Coin", 0));
        ASSERT_NE(total, before);
        EXPECT_EQ(s.shell.top().coinLabel().string(), total);
        EXPECT_EQ(s.shell.profile().coinLabel().string(), total);
    }
}

TEST_F(BothLobbies, TheLocalNameBoxesHoldTheStoredNamesBeforeTheirPanelOpens) {
    for (Game g : {Game::Ludo, Game::Snakes}) {
        SCOPED_TRACE(nameOf(g));
        Shown s = enter(g, [] {
            UserData::get()->setStringForKey("player1", "Mira");
            UserData::get()->setStringForKey("player2", "");
            UserData::get()->setStringForKey("player3", "Jo");
        });
        EXPECT_EQ(s.rows.nameBox(0).text(), "Mira");
        EXPECT_EQ(s.rows.nameBox(1).text(), "");
        EXPECT_EQ(s.rows.nameBox(2).text(), "Jo");
        EXPECT_EQ(s.rows.nameBox(3).text(), UserData::get()->getStringForKey("player4", ""));
    }
}

TEST_F(BothLobbies, OnlyTheSnakesSoundSwitchClicksAndOnlyWhenSoundsWereOn) {
    struct Case {
        Game game;
        bool soundOn;
        bool clicks;
    };
    const Case cases[] = {
        {Game::Ludo, true, false},
        {Game::Ludo, false, false},
        {Game::Snakes, true, true},
        {Game::Snakes, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.game)) + (c.soundOn ? ", sound on" : ", sound off"));
        Shown s = enter(c.game);
        lobby::SettingsFan& fan = s.shell.settings();
        tapNode(fan.gear());
        frames(40);
        ASSERT_TRUE(fan.isOpen());
        GameUtils::get()->setSFXEnabled(c.soundOn);
        sounds();
        tapNode(fan.item(lobby::SettingsFan::Sound));
        EXPECT_EQ(GameUtils::get()->isSFXEnable, !c.soundOn);
        EXPECT_EQ(sounds(), c.clicks ? std::vector<std::string>{"click.mp3"} : std::vector<std::string>{});
    }
    GameUtils::get()->setSFXEnabled(true);
}

TEST_F(BothLobbies, TheUpdateNoticeOpensByItselfOnlyOnTheFirstLobbyAndNamesTheLatestVersion) {
    struct Case {
        const char* what;
        std::function<Shown()> lobby;
        float knownAtBuild;  ///< the server's version when the lobby is built
        float arriving;      ///< then announced while it is shown
        bool offered;
        const char* version;  ///< as the notice names it
    };
    const Case cases[] = {
        {"the first lobby after the splash, known before", [&] { return enterLudoAfterSplash(); }, 1.25f,
         1.25f, true, "v1.25"},
        {"the first lobby after the splash, announced later", [&] { return enterLudoAfterSplash(); }, 1.0f,
         1.3f, true, "v1.30"},
        {"a Ludo lobby after the sign-in", [&] { return enter(Game::Ludo); }, 1.0f, 1.3f, false, ""},
        {"a Ludo lobby built again",
         [&] {
             enterLudoAfterSplash();
             GameUtils::get()->createScene(static_cast<int>(SceneId::LudoLobby), 0, 0);
             frames(2);
             return ludoShown();
         },
         1.0f, 1.3f, false, ""},
        {"the Snakes & Ladders lobby", [&] { return enter(Game::Snakes); }, 1.0f, 1.3f, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameUtils::get()->latestVersion = c.knownAtBuild;
        Shown s = c.lobby();
        GameUtils::get()->latestVersion = c.arriving;
        s.view.latestVersionKnown();
        lobby::UpdatePopup& notice = s.shell.update();
        EXPECT_EQ(notice.isShown(), c.offered);
        if (c.offered) {
            EXPECT_NE(notice.message().string().find(c.version), std::string::npos)
                << notice.message().string();
        }
        // Offered once: a second announcement does not bring it back.
        notice.hide();
        s.view.latestVersionKnown();
        EXPECT_FALSE(notice.isShown());
    }
    GameUtils::get()->latestVersion = 1.0f;
}

TEST_F(BothLobbies, TheWheelWaitsForItsFirstTickAndItsCountdownForThePopupToClose) {
    struct Case {
        Game game;
        int language;
    };
    const Case cases[] = {{Game::Ludo, 0}, {Game::Ludo, 1}, {Game::Snakes, 0}, {Game::Snakes, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.game)) + (c.language == 0 ? ", English" : ", Hindi"));
        Shown s = enter(c.game, [&c] {
            UserData::get()->setIntegerForKey("lastSpinTime", 0);
            UserData::get()->setIntegerForKey("launguage_id", c.language);
        });
        lobby::LuckyWheel& wheel = s.shell.wheel();
        engine::MenuItemSprite& button = wheel.button();
        engine::Label& countdown = wheel.timerLabel();
        // Under the button, a little to the right, and dimmed with it.
        EXPECT_EQ(countdown.parent(), &button);
        EXPECT_EQ(countdown.position().x, button.contentSize().width / 2 + 10);
        EXPECT_EQ(countdown.position().y, -32);

        // The lobby is built in the frame of the tap or the switch: the first tick is a second away.
        EXPECT_FALSE(button.isEnabled());
        EXPECT_TRUE(countdown.isVisible());
        EXPECT_EQ(countdown.string(), "");
        frames(61);
        EXPECT_TRUE(button.isEnabled());
        EXPECT_FALSE(countdown.isVisible());

        tapNode(button);
        ASSERT_TRUE(wheel.spin());
        const int first = wheel.lastDraw() == 8 ? 16 : 0;  // the first turn of a draw of 8 takes 0.26 s
        frames(444 + first);                               // 7.4 s
        EXPECT_FALSE(countdown.isVisible());
        frames(12);  // 7.6 s: the popup shrinks, and the countdown is back
        EXPECT_TRUE(countdown.isVisible());
        EXPECT_EQ(countdown.string().rfind("Back in\n", 0), 0u) << countdown.string();
        frames(30);
        EXPECT_FALSE(wheel.isOpen());
        EXPECT_FALSE(button.isEnabled());
    }
    UserData::get()->setIntegerForKey("launguage_id", 0);
}

}  // namespace
