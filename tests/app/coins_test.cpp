/*
 * Checks that a coin update reaches the lobby found through LobbyView::current, and that nothing
 * happens while the current scene is a Ludo match. A fake lobby counts the texts it receives, and
 * the sparkle is looked for on the running scene. The second test follows the registration as
 * lobbies are built and destroyed.
 */
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "engine/core/director.h"
#include "engine/nodes/label.h"
#include "engine/nodes/particle_system.h"
#include "services/game_utils.h"
#include "services/user_data.h"
#include "services/views.h"

namespace {

class FakeLobby : public engine::Layer, public LobbyView {
  public:
    FakeLobby() {
        coin = engine::Label::create("0", "ObelixProIt-cyr.ttf", 30);
        coin->setPosition(600, 980);
        addChild(coin);
    }
    void showCoins(const std::string& text) override {
        coin->setString(text);
        ++shown;
    }
    engine::Node* coinAnchor() override { return coin.get(); }
    engine::Node* lobbyLayer() override { return this; }
    std::shared_ptr<engine::Label> coin;
    int shown = 0;
};

// Looks at direct children only, and asks for the type as well as tag 99, so another node with
// that tag is not counted.
int sparkles(engine::Scene* scene) {
    int n = 0;
    for (auto& child : scene->children()) {
        n += static_cast<int>(child->tag() == 99 &&
                              (dynamic_cast<engine::ParticleSystem*>(child.get())) != nullptr);
    }
    return n;
}

using Coins = AppFixture;

TEST_F(Coins, LobbyLabelsShowTheBalanceWithOneSparkleAndMatchesChangeNothing) {
    boot();
    auto lobby = engine::Node::make<FakeLobby>();
    engine::Scene* scene = engine::Director::instance().runningScene();
    scene->addChild(lobby);
    UserData::get()->setIntegerForKey("Coin", 10250);

    GameUtils::get()->curScene = static_cast<int>(SceneId::LudoMatch);
    GameUtils::updateCoinsUI(true);
    EXPECT_EQ(lobby->shown, 0);
    EXPECT_EQ(sparkles(scene), 0);

    GameUtils::get()->curScene = static_cast<int>(SceneId::LudoLobby);
    GameUtils::updateCoinsUI(true);
    frames(5);
    // Repeated while the first sparkle is still on the scene: the count must stay at 1, not grow
    // to 2.
    GameUtils::updateCoinsUI(true);
    EXPECT_EQ(lobby->coin->string(), "10250");
    EXPECT_EQ(sparkles(scene), 1);
    auto* particles = dynamic_cast<engine::ParticleSystem*>(scene->childByTag(99));
    EXPECT_TRUE(particles->isActive());

    GameUtils::updateCoinsUI(false);
    // Two updates with true and one with false; the update during the match added none.
    EXPECT_EQ(lobby->shown, 3);
}

TEST_F(Coins, ADeadLobbyIsNoLongerReachable) {
    boot();
    {
        auto lobby = engine::Node::make<FakeLobby>();
        auto newer = engine::Node::make<FakeLobby>();
        lobby.reset();  // the rebuilt lobby registered before the old one died
        EXPECT_EQ(LobbyView::current, newer.get());
    }
    // The newer lobby died with the block, so the registration must be empty, not dangling.
    EXPECT_EQ(LobbyView::current, nullptr);
    GameUtils::get()->curScene = static_cast<int>(SceneId::LudoLobby);
    GameUtils::updateCoinsUI(true);  // must not touch the dead lobby
}

}  // namespace
