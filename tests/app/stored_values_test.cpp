// Every stored value out of its range, written before the screens that read it are built: the splash,
// both lobbies and their panels, both matches in each play mode and the board editor, and what the online
// client sends from the store. Nothing crashes, no picture is asked for that does not exist, each screen
// shows a safe value, the game server takes what is sent, and the other stored values stay as they were.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/nodes/label.h"
#include "engine/render/texture.h"
#include "engine/widgets/menu_item.h"
#include "lobby/country_list.h"
#include "lobby/lobby_shell.h"
#include "lobby/lucky_wheel.h"
#include "lobby/top_panel.h"
#include "ludo/lobby/main_screen.h"
#include "online/socket_utils.h"
#include "protocol/requests.h"
#include "services/user_data.h"
#include "snakes/lobby/main_screen_snake_and_ladder.h"

namespace {

/// What the screens of one stage showed: pictures, texts and the fonts of the texts.
struct Seen {
    std::set<std::string> pictures, texts, fonts;
    bool has(const std::string& what) const { return pictures.contains(what) || texts.contains(what); }
};

void collect(const engine::Node& node, Seen& seen) {
    if (!node.isVisible() || node.scaleX() == 0 || node.scaleY() == 0) return;
    const engine::NodeLook look = node.look();
    const engine::Size size = node.contentSize();
    const engine::Vec2 middle = node.convertToWorldSpace({size.width / 2, size.height / 2});
    const engine::Size screen = engine::Director::instance().visibleSize();
    const bool onScreen =
        middle.x >= 0 && middle.y >= 0 && middle.x <= screen.width && middle.y <= screen.height;
    if (node.opacity() > 0 && onScreen) {
        if (!look.picture.empty()) seen.pictures.insert(look.picture);
        if (!look.text.empty()) {
            seen.texts.insert(look.text);
            if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
                seen.fonts.insert(label->style().font);
            }
        }
    }
    for (const auto& child : node.children()) collect(*child, seen);
}

/// One stored text and what the screens must and must not show with it, by stage.
struct Case {
    std::string name;
    std::map<std::string, std::string> store;
    std::vector<std::pair<std::string, std::string>> shows, hides;  ///< (stage, picture or text)
    std::map<std::string, std::string> after;                       ///< stored texts after the walk
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.name;
}

// Values that the walk itself never writes; each must come out as it went in, unless it is the case's own.
const std::map<std::string, std::string> kWitnesses = {
    {"Coin", "4321"},      {"vsCompWin", "3"},      {"SvsOMPWin", "2"},  {"PlayerName", "Asha"},
    {"Country", "5"},      {"ProfileImgNo", "7"},   {"player2", "Ravi"}, {"myID", "u-42"},
    {"launguage_id", "0"}, {"totalPlayVsOMP", "4"}, {"oplvlNo3", "12"},  {"lastSpinTime", "0"},
};

class StoredValues : public AppFixture, public ::testing::WithParamInterface<Case> {
  protected:
    Seen& stage(const std::string& name) {
        Seen& s = seen_[name];
        frames(2);
        collect(*engine::Director::instance().runningScene(), s);
        return s;
    }
    void scene(SceneId id, int mode, const std::string& name, float seconds) {
        GameUtils::get()->createScene(static_cast<int>(id), mode, 0);
        frames(static_cast<int>(seconds * 60));
        stage(name);
    }
    void tapNode(const engine::Node& node) {
        const engine::Size size = node.contentSize();
        const engine::Vec2 at = node.convertToWorldSpace({size.width / 2, size.height / 2});
        engine::Director::instance().touchBegan(at);
        engine::Director::instance().touchEnded(at);
        frames(2);
    }
    /// The profile and the four cards' panels of either lobby, each opened and closed again.
    template <class Lobby>
    void walkPanels(Lobby& lobby, const std::string& prefix) {
        tapNode(lobby.shell().top().avatarButton());
        stage(prefix + "profile");
        lobby.backBtnClick();
        for (int card = 0; card < 4; ++card) {
            lobby.cardTapped(card);
            stage(prefix + "card " + std::to_string(card));
            lobby.backBtnClick();
        }
    }
    void walkLudoLobby(bool spin) {
        auto* lobby = dynamic_cast<ludo::MainScreen*>(engine::Director::instance().runningScene());
        ASSERT_NE(lobby, nullptr) << "the splash did not lead to the Ludo lobby";
        stage("lobby");
        walkPanels(*lobby, "");
        lobby->shell().countries().open();
        stage("countries");
        lobby->back_call();
        frames(70);  // the wheel's tick
        if (spin && lobby->shell().wheel().isFree()) {
            lobby->shell().wheel().open();
            lobby->shell().wheel().spin();
            frames(30);
            stage("wheel");
        }
        lobby->cardTapped(0);
        lobby->compPlayClick();  // START against the computer
        frames(6 * 60);
        stage("ludo match 0");
    }
    void walkSnakesLobby() {
        GameUtils::get()->createScene(static_cast<int>(SceneId::SNLLobby), 0, 0);
        frames(2);
        auto* lobby =
            dynamic_cast<snakes::MainScreenSnakeAndLadder*>(engine::Director::instance().runningScene());
        ASSERT_NE(lobby, nullptr);
        stage("snakes lobby");
        walkPanels(*lobby, "snakes ");
    }

    std::map<std::string, Seen> seen_;
};

TEST_P(StoredValues, EveryScreenStaysSafeAndNothingElseIsLost) {
    const Case& c = GetParam();
    boot();
    for (const auto& [key, text] : kWitnesses) store().set(key, text);
    store().set("isLogIn", "isLogIntrue");
    for (const auto& [key, text] : c.store) store().set(key, text);
    reboot();
    // What the game server is sent from the store is what it takes: on the first connection, which comes
    // while the splash is up, and after every screen has had its turn.
    const auto serverTakesTheStore = [] {
        EXPECT_TRUE(protocol::readUpdateAllUserData(protocol::write(SocketUtils::storedProfile())));
        EXPECT_TRUE(protocol::readLogIn(protocol::write(SocketUtils::storedLogIn())));
    };
    serverTakesTheStore();
    frames(220);  // the splash and its catalogue
    walkLudoLobby(c.store.contains("Coin"));
    scene(SceneId::LudoMatch, 1, "ludo match 1", 6);
    scene(SceneId::LudoMatch, 2, "ludo match 2", 2);
    walkSnakesLobby();
    for (int mode = 0; mode < 3; ++mode) {
        scene(SceneId::SNLMatch, mode, "snakes match " + std::to_string(mode), 6);
    }
    scene(SceneId::BoardEditor, 0, "editor", 1);

    EXPECT_EQ(engine::Director::instance().textures().missing(), std::set<std::string>{});
    for (const auto& [where, what] : c.shows) {
        EXPECT_TRUE(seen_[where].has(what)) << where << " shows " << what;
    }
    for (const auto& [where, what] : c.hides) {
        EXPECT_FALSE(seen_[where].has(what)) << where << " shows " << what;
    }
    for (const auto& [name, s] : seen_) {
        // Only the languages that can be chosen change the look of the texts.
        if (store().get("launguage_id") != "1") {
            EXPECT_FALSE(s.fonts.contains("Arial Rounded MT Bold")) << name;
        }
    }

    serverTakesTheStore();

    for (const auto& [key, text] : kWitnesses) {
        const bool spun = key == "lastSpinTime" && c.store.contains("Coin");  // the walk spins the wheel
        if (!c.store.contains(key) && !c.after.contains(key) && !spun) {
            EXPECT_EQ(store().get(key), text) << key;
        }
    }
    for (const auto& [key, text] : c.after) EXPECT_EQ(store().get(key), text) << key;
}

const std::string kHuge = "99999999999";
const std::string kTop = "2000000000";  // the largest balance and counter the server takes

INSTANTIATE_TEST_SUITE_P(
    Keys, StoredValues,
    ::testing::Values(
        Case{"HugeCoins",
             {{"Coin", kHuge}},
             {{"lobby", kTop}, {"profile", kTop}},
             {{"lobby", "2147483647"}},
             {{"Coin", kTop}}},
        Case{"NegativeCoins", {{"Coin", "-500"}}, {{"lobby", "-500"}}, {}, {}},
        Case{"ForeignTextInCoins", {{"Coin", "12abc"}}, {{"lobby", "12"}}, {}, {}},
        Case{"HugeCounters",
             {{"totalPlayVsComp", "2147483647"},
              {"vsCompWin", "2147483647"},
              {"SvsCompWin", "-9"},
              {"StotalPlayVsComp", kHuge}},
             {{"lobby", "Lv. 101"}, {"profile", kTop + "/" + kTop}},
             {{"profile", "2147483647"}},
             {{"totalPlayVsComp", kTop}}},
        Case{"LevelOutOfRange", {{"MyLvl", "-7"}}, {{"lobby", "Lv. 2"}, {"snakes lobby", "Lv. 2"}}, {}, {}},
        Case{"AvatarOutOfRange", {{"ProfileImgNo", "99"}}, {{"lobby", "S1_avtar_1.png"}}, {}, {}},
        Case{"NegativeAvatar", {{"ProfileImgNo", "-3"}}, {{"profile", "S1_avtar_1.png"}}, {}, {}},
        Case{"CountryOutOfRange",
             {{"Country", "500"}},
             {{"lobby", "0.png"}, {"snakes lobby", "0.png"}},
             {},
             {}},
        Case{"NegativeCountry", {{"Country", "-1"}}, {{"lobby", "0.png"}}, {}, {}},
        Case{"LanguageOutOfRange", {{"launguage_id", "7"}}, {}, {}, {}},
        Case{"NegativeLanguage", {{"launguage_id", "-2"}}, {}, {}, {}},
        Case{"ComputerSetUpOutOfRange",
             {{"compCoinNo", "9"}, {"compTotalPlayer", "7"}, {"EMH", "5"}},
             {{"ludo match 0", "c_green.png"}},
             {{"ludo match 0", "c_Lblue.png"}},
             {}},
        Case{"NegativeComputerSetUp",
             {{"compCoinNo", "-4"}, {"compTotalPlayer", "-9"}, {"EMH", "-1"}},
             {{"ludo match 0", "c_green.png"}},
             {},
             {}},
        Case{"LocalColoursTwice",
             {{"p1", "3"}, {"p2", "3"}, {"localTotalPlayer", "0"}},
             {{"ludo match 1", "c_green.png"}, {"ludo match 1", "c_blue.png"}},
             {},
             {}},
        Case{"LocalCountsOutOfRange",
             {{"localTotalPlayer", "40"}, {"ompTotalPlayer", "-3"}, {"pwfTotalPlayer", "9"}},
             {},
             {},
             {}},
        Case{"HugeOptionCounts",
             {{"compTotalPlayer", "2147483647"},
              {"localTotalPlayer", "2147483647"},
              {"ompTotalPlayer", "2147483647"},
              {"pwfTotalPlayer", "2147483647"},
              {"gameCounter", "2147483647"}},
             {},
             {},
             {{"gameCounter", kTop}}},
        Case{"SpeedNotANumber", {{"SpeedBar", "nan"}}, {{"ludo match 0", "newarrow.png"}}, {}, {}},
        Case{"SpeedHuge", {{"SpeedBar", "1e30"}}, {{"ludo match 0", "newarrow.png"}}, {}, {}},
        Case{"SpeedZero", {{"SpeedBar", "0"}}, {{"ludo match 0", "newarrow.png"}}, {}, {}},
        Case{"TokenRulesOutOfRange", {{"coinOptions", "9"}, {"startCoinNo", "-3"}}, {}, {}, {}},
        Case{"SeatKindsOutOfRange", {{"playerMode1", "7"}, {"playerMode2", "-1"}}, {}, {}, {}},
        Case{"OpenModeOutOfRange", {{"openMode", "9"}}, {}, {}, {}},
        Case{"SeatOutOfRange", {{"myNo", "99"}, {"roomID", ""}}, {}, {}, {}},
        Case{"NegativeSeat", {{"myNo", "-5"}}, {}, {}, {}},
        Case{"WheelInTheFarPast", {{"lastSpinTime", "-2147483648"}}, {}, {}, {}},
        Case{"WheelInTheFuture", {{"lastSpinTime", "2147483647"}}, {}, {}, {{"lastSpinTime", "2147483647"}}},
        Case{"VeryLongName", {{"PlayerName", std::string(500, 'W')}}, {}, {}, {}},
        Case{"EmptyName", {{"PlayerName", ""}}, {}, {}, {}},
        Case{"HalfWrittenName", {{"PlayerName", "Asha \xE0\xA4"}}, {}, {}, {}},
        Case{"EntryAmountNotANumber", {{"entryAmount", "lots"}, {"winAmount", "-1"}}, {}, {}, {}},
        Case{"BoardCountOutOfRange", {{"totalSnakeAndLadder", "-4"}}, {}, {}, {}},
        Case{"OpponentValuesOutOfRange",
             {{"opPic2", "777"}, {"opCountry2", "999"}, {"oplvlNo2", "-1"}, {"opwinRate2", "400"}},
             {},
             {},
             {}}),
    [](const ::testing::TestParamInfo<Case>& param) { return param.param.name; });

}  // namespace
