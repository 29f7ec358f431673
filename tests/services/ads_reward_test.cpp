/*
 * Checks what a rewarded-ad report does to the stored coin balance, the game server and the
 * lobby's coin display. The tests enter through the native functions that the host would call,
 * then read the effect back from UserData, the fake server link or a lobby layer. AdsUtils keeps
 * its count in static state that outlives a test, so each reward test sets rewardedCount and
 * "Coin" before the first credit.
 */
#include <climits>

#include "../engine/engine_fixture.h"
#include "service_fixture.h"
#include "services/ads_utils.h"
#include "services/stored_values.h"
#include "services/views.h"

namespace {

using RewardedAds = ServiceTest;

// Returns the gain and not the balance, so an expectation stays the same whatever earlier credits
// have added.
int creditOnce() {
    const int before = UserData::get()->getIntegerForKey("Coin", 0);
    native::rewardReceived(5);  // the host's amount plays no part
    return UserData::get()->getIntegerForKey("Coin", 0) - before;
}

TEST_F(RewardedAds, EachRewardOfARunGivesMoreUpToThreeHundred) {
    AdsUtils::AdsInit();
    AdsUtils::rewardedCount = 0;  // a new run
    UserData::get()->setIntegerForKey("Coin", 1000);
    EXPECT_EQ(creditOnce(), 100);
    EXPECT_EQ(creditOnce(), 200);
    EXPECT_EQ(creditOnce(), 300);
    EXPECT_EQ(creditOnce(), 300);
    EXPECT_EQ(UserData::get()->getIntegerForKey("Coin", 0), 1900);
    AdsUtils::rewardedCount = INT_MAX;  // a count that cannot grow further still gives the most
    EXPECT_EQ(creditOnce(), 300);
}

TEST_F(RewardedAds, ABalanceNearTheTopSaturates) {
    AdsUtils::AdsInit();
    AdsUtils::rewardedCount = 5;
    // The top is the largest balance that the game server takes.
    UserData::get()->setIntegerForKey("Coin", stored::kMaxAmount - 50);
    // At this count a reward is worth 300, which would overshoot from 50 below the top. The second
    // credit starts at the top and must leave it there.
    native::rewardReceived(1);
    EXPECT_EQ(UserData::get()->getIntegerForKey("Coin", 0), stored::kMaxAmount);
    native::rewardReceived(1);
    EXPECT_EQ(UserData::get()->getIntegerForKey("Coin", 0), stored::kMaxAmount);
}

TEST_F(RewardedAds, OnlineTheBalanceIsSentOfflineItIsFlaggedForLater) {
    AdsUtils::AdsInit();
    AdsUtils::rewardedCount = 0;
    UserData& data = *UserData::get();
    data.setIntegerForKey("Coin", 40);
    data.setBoolForKey("isOnline", true);
    native::rewardReceived(1);
    // The link gets the new balance, 40 + 100 = 140, and not the gain.
    EXPECT_EQ(link_.coinUpdates, std::vector<int>{140});
    EXPECT_FALSE(data.getBoolForKey("isUpdateData", false));

    data.setBoolForKey("isOnline", false);
    native::rewardReceived(1);
    // The list is unchanged: the offline credit raised just the flag.
    EXPECT_EQ(link_.coinUpdates, std::vector<int>{140});
    EXPECT_TRUE(data.getBoolForKey("isUpdateData", false));
}

TEST_F(RewardedAds, TheReadyReportSetsTheFlagThatTheConsentPopupWaitsFor) {
    AdsUtils::AdsInit();
    AdsUtils::sdkInitialized = false;
    EXPECT_EQ(host_->takeCalls(), std::vector<std::string>{"initializeSdk()"});
    native::adsInitialized();
    EXPECT_TRUE(AdsUtils::sdkInitialized);
}

class FakeLobby : public engine::Layer, public LobbyView {
  public:
    void showCoins(const std::string& text) override { coins.push_back(text); }
    engine::Node* coinAnchor() override { return nullptr; }
    engine::Node* lobbyLayer() override { return this; }
    std::vector<std::string> coins;
};

class RewardedAdsOnScreen : public engine::testing::EngineFixture {
  protected:
    ServiceSetup services;
};

TEST_F(RewardedAdsOnScreen, TheLobbyShowsTheNewBalanceAFewFramesLater) {
    auto scene = engine::Node::make<engine::Scene>();
    auto lobby = engine::Node::make<FakeLobby>();
    scene->addChild(lobby);
    director().runWithScene(scene);
    GameUtils::get()->curScene = static_cast<int>(SceneId::LudoLobby);
    AdsUtils::AdsInit();
    AdsUtils::rewardedCount = 0;
    UserData::get()->setIntegerForKey("Coin", 7);
    native::rewardReceived(1);
    // At 60 frames a second the text is still missing after 15 frames and must be there after 21,
    // which is 0.35 s.
    frames(15);  // 0.25 s
    EXPECT_TRUE(lobby->coins.empty());
    frames(6);
    EXPECT_EQ(lobby->coins, std::vector<std::string>{"107"});
}

}  // namespace
