/*
 * Switches the runtime to the background and back, and checks the effect on a fake match, the
 * stored online flag, the animation and the scene numbers. The match is suspended only if the Ludo
 * match is the current scene and its mode is Online.
 */
#include <gtest/gtest.h>

#include "../services/fake_views.h"
#include "app_fixture.h"
#include "engine/core/director.h"
#include "services/game_utils.h"
#include "services/user_data.h"

namespace {

using Lifecycle = AppFixture;

TEST_F(Lifecycle, BackgroundMarksOnlyAnOnlineMatchForRejoining) {
    boot();
    auto match = engine::Node::make<FakeMatch>();
    GameUtils::get()->curScene = static_cast<int>(SceneId::LudoMatch);
    // Starts as true, so the false expected later can only come from going to the background.
    UserData::get()->setBoolForKey("isOnline", true);

    // Right scene, wrong mode: neither the match nor the flag may change.
    match->mode = static_cast<int>(GameMode::VsComputer);
    app_->runtime().setBackground(true);
    app_->runtime().setBackground(false);
    EXPECT_EQ(match->suspended, 0);
    EXPECT_TRUE(UserData::get()->getBoolForKey("isOnline", false));

    match->mode = static_cast<int>(GameMode::Online);
    GameUtils::get()->curScene =
        static_cast<int>(SceneId::LudoLobby);  // another scene: the match is not on screen
    app_->runtime().setBackground(true);
    app_->runtime().setBackground(false);
    EXPECT_EQ(match->suspended, 0);

    GameUtils::get()->curScene = static_cast<int>(SceneId::LudoMatch);
    app_->runtime().setBackground(true);
    EXPECT_EQ(match->suspended, 1);
    // The default is the opposite of the expected value, so a missing entry cannot pass for a
    // stored false.
    EXPECT_FALSE(UserData::get()->getBoolForKey("isOnline", true));
    EXPECT_FALSE(engine::Director::instance().isAnimating());
    app_->runtime().setBackground(false);
    EXPECT_TRUE(engine::Director::instance().isAnimating());
}

TEST_F(Lifecycle, ReturningFromTheStorePageGoesBackToTheLobbyWhateverTheMode) {
    boot();
    auto match = engine::Node::make<FakeMatch>();
    match->mode = static_cast<int>(GameMode::Online);
    // With this set, the return to the foreground changes the scene instead of resuming the match.
    match->rateOpen = true;
    GameUtils::get()->curScene = static_cast<int>(SceneId::LudoMatch);
    app_->runtime().setBackground(true);
    host_->takeCalls();
    app_->runtime().setBackground(false);
    EXPECT_EQ(GameUtils::get()->curScene, static_cast<int>(SceneId::LudoLobby));
    EXPECT_EQ(GameUtils::get()->lastScene, static_cast<int>(SceneId::LudoMatch));
}

}  // namespace
