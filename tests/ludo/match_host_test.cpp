// A Ludo match and the host around it: the banner once the match is on screen, and the way back from the
// store page that "Rate us" opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../app/app_fixture.h"
#include "engine/core/director.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu_item.h"
#include "services/user_data.h"

namespace {

// Searches depth first, a node before its children, and returns the first button whose normal look
// is a sprite with this picture, or null if there is none. A button with another kind of look is
// passed over, but its children are still searched.
engine::MenuItemSprite* buttonShowing(engine::Node& node, const std::string& picture) {
    if (auto* item = dynamic_cast<engine::MenuItemSprite*>(&node)) {
        const auto* look = dynamic_cast<const engine::Sprite*>(item->normalLook());
        if (look && look->picture() == picture) return item;
    }
    for (const auto& child : node.children()) {
        if (auto* found = buttonShowing(*child, picture)) return found;
    }
    return nullptr;
}

class LudoMatchHost : public AppFixture {
  protected:
    void startMatch() {
        boot();
        GameUtils& g = *GameUtils::get();
        g.playerMode = {0, 1, 1, 1, 2, 2};
        UserData::get()->setIntegerForKey("compTotalPlayer", 1);
        g.createScene(static_cast<int>(SceneId::LudoMatch), static_cast<int>(GameMode::VsComputer), 0);
        frames(1);
    }
    // Leaves and returns without a frame in between; the frame afterwards lets a scene change
    // asked for on return take place.
    void toBackgroundAndBack() {
        app_->runtime().setBackground(true);
        app_->runtime().setBackground(false);
        frames(1);
    }
};

TEST_F(LudoMatchHost, TheBannerIsAskedForOnceTheMatchIsOnScreen) {
    startMatch();
    const std::vector<std::string> calls = host_->takeCalls();
    // Both searches run from the end, so they find the latest call of each kind. In reverse
    // iterators the smaller one is the later call, which is why shown < hidden means that the
    // banner was asked for last.
    const auto hidden = std::find(calls.rbegin(), calls.rend(), "hideBanner()");
    const auto shown = std::find(calls.rbegin(), calls.rend(), "showBanner(0)");
    ASSERT_NE(shown, calls.rend());
    EXPECT_LT(shown, hidden) << "the router's hideBanner comes before, not after";
}

TEST_F(LudoMatchHost, OnlyAfterRateUsDoesComingBackLeaveForTheLobby) {
    startMatch();
    // The control case: the same round trip before the button is used must leave the match
    // running.
    toBackgroundAndBack();
    ASSERT_EQ(GameUtils::get()->curScene, static_cast<int>(SceneId::LudoMatch));

    engine::MenuItemSprite* rate =
        buttonShowing(*engine::Director::instance().runningScene(), "N_rate_us.png");
    ASSERT_NE(rate, nullptr);
    rate->activate();
    EXPECT_EQ(GameUtils::get()->curScene, static_cast<int>(SceneId::LudoMatch)) << "the store page is open";
    toBackgroundAndBack();
    EXPECT_EQ(GameUtils::get()->curScene, static_cast<int>(SceneId::LudoLobby));
    EXPECT_EQ(UserData::get()->getIntegerForKey("openMode", 0), -1);
}

}  // namespace
