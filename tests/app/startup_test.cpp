/*
 * Checks what a start leaves behind: stored defaults, repaired texts, the splash's length and
 * exit, the bits of the drawing context and the ad calls of a scene change. Time is counted in
 * frames of 1/60 s. A reboot keeps the data directory, so the second start reads what the first
 * one stored.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "app_fixture.h"
#include "engine/core/scene.h"
#include "services/game_utils.h"

namespace {

using Startup = AppFixture;

TEST_F(Startup, FirstStartWritesTheCatalogueWithItsDefaults) {
    boot();
    EXPECT_EQ(GameUtils::get()->curScene, 0);
    EXPECT_EQ(GameUtils::get()->lastScene, 0);
    // Flags are stored as their key followed by true or false, and the counter is already 1
    // because this start counts itself.
    const std::pair<const char*, const char*> expected[] = {
        {"isSFXEnable", "isSFXEnabletrue"},
        {"gameCounter", "1"},
        {"SpeedBar", "0.460000"},
        {"myID", " "},
        {"openMode", "-1"},
        {"player3", "player3"},
        {"PlayerName", "PlayerName"},
        {"opPic4", "1"},
        {"p6", "5"},
        {"gameRule1", "gameRule1true"},
        {"gameRule2", "gameRule2false"},
        {"playerMode6", "2"},
        {"MyLvl", "1"},
        {"opName2", ""},
        {"ompTotalPlayer", "2"},
    };
    for (const auto& [key, text] : expected) EXPECT_EQ(store().get(key), text) << key;
    // A key that was never written gives an empty optional, unlike opName2 above, which is stored
    // as an empty text.
    EXPECT_FALSE(store().get("launguage_id"));  // outside the catalogue
}

TEST_F(Startup, StoredValuesSurviveAndForeignTextsFallBack) {
    boot();
    // Leading digits are kept, so this becomes 12, while the abc below has none and becomes 0.
    store().set("Coin", "12abc");
    store().set("isOnline", "isOnlinetrue");
    // Lacks the key in front of the value, so it is not read as a flag and falls back to false.
    store().set("isLogIn", "true");
    store().set("coinOptions", "abc");
    reboot();
    EXPECT_EQ(store().get("Coin"), "12");
    EXPECT_EQ(store().get("isOnline"), "isOnlinetrue");  // kept until the probe answers
    EXPECT_EQ(store().get("isLogIn"), "isLogInfalse");
    EXPECT_EQ(store().get("coinOptions"), "0");
    EXPECT_EQ(store().get("gameCounter"), "2");
}

TEST_F(Startup, SplashLeavesInTheFirstFrameAfterThreeAndAHalfSeconds) {
    boot();
    // 209 frames are about 3.48 s, just short of the limit; the next one reaches 210 / 60 = 3.5 s.
    frames(209);
    EXPECT_EQ(GameUtils::get()->curScene, 0);
    frames(1);
    EXPECT_EQ(GameUtils::get()->curScene, static_cast<int>(SceneId::LoginChoice));
    EXPECT_EQ(GameUtils::get()->lastScene, 0);
}

TEST_F(Startup, SignedInPlayerGoesToTheLobbyWithRoomFlagsCleared) {
    bootSignedInBefore();
    frames(210);
    EXPECT_EQ(GameUtils::get()->curScene, static_cast<int>(SceneId::LudoLobby));
    expectRoomFlagsCleared();
}

TEST_F(Startup, WindowsDrawingContextHasTheBitsTheGameAskedFor) {
    boot();
    const auto& context = app_->runtime().drawingContext();
    // Stops the test here, since the table below reads through the context.
    ASSERT_TRUE(context) << "not drawn by OpenGL";
    // Left to its own defaults the context has no alpha and no stencil, and 16 bits of depth.
    const std::tuple<const char*, int, int> bits[] = {
        {"red", context->red, 8},         {"green", context->green, 8},  {"blue", context->blue, 8},
        {"alpha", context->alpha, 8},     {"depth", context->depth, 24}, {"stencil", context->stencil, 8},
        {"samples", context->samples, 0},
    };
    for (const auto& [name, got, wanted] : bits) EXPECT_EQ(got, wanted) << name;
}

TEST_F(Startup, RouterHidesAdSlotsByScreenShape) {
    struct Case {
        engine::Size window;
        int scene;
        std::vector<std::string> calls;
    };
    // The height-to-width ratio matters: scene 5 leaves slot 1 alone at 1000 / 500 = 2.0 but hides
    // it at 1152 / 768 = 1.5. Scene 8 hides it even at 2.0. The order of calls and the repeated
    // hideAd(5) are part of the expectation.
    const Case cases[] = {
        {{768, 1024}, 1, {"hideAd(5)", "hideAd(1)", "hideAd(2)", "hideAd(5)", "hideBanner()"}},
        {{500, 1000}, 5, {"hideAd(5)", "hideBanner()"}},
        {{768, 1152}, 5, {"hideAd(5)", "hideAd(1)", "hideBanner()"}},
        {{500, 1000}, 8, {"hideAd(5)", "hideAd(1)", "hideBanner()"}},
        {{768, 1024}, 3, {"hideAd(5)", "hideAd(1)", "hideBanner()"}},
    };
    for (const Case& c : cases) {
        // The old app goes first; otherwise boot would build the new one while the old one still
        // had the same data directory.
        app_.reset();
        boot(c.window);
        // Plain scenes in place of the real ones, whose own start-up asks the host for more.
        for (SceneId id : {SceneId::LudoLobby, SceneId::LudoMatch, SceneId::BoardEditor}) {
            GameUtils::get()->setSceneFactory(id,
                                              [](int, int) { return engine::Node::make<engine::Scene>(); });
        }
        // Drops the host calls made during the boot, so only those of createScene are compared.
        host_->takeCalls();
        GameUtils::get()->createScene(c.scene, 0, 0);
        EXPECT_EQ(host_->takeCalls(), c.calls) << "scene " << c.scene << " window " << c.window.height;
        EXPECT_EQ(GameUtils::get()->curScene, c.scene);
    }
}

}  // namespace
