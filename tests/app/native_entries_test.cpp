/*
 * Calls the host's callbacks by name on a booted app and checks what they change in the user data,
 * in FBUtils and in the calls made to the host. An empty optional means the call was accepted; a
 * refused one returns a value.
 */
#include "app/native_entries.h"

#include <gtest/gtest.h>

#include "app_fixture.h"
#include "online/socket_utils.h"
#include "services/ads_utils.h"
#include "services/fb_utils.h"
#include "services/server_link.h"
#include "services/user_data.h"

namespace {

using NativeEntries = AppFixture;

TEST_F(NativeEntries, TheHostsCallbacksReachTheBridgesOfTheRunningGame) {
    boot();
    frames(3);  // the splash starts the ads bridge
    EXPECT_EQ(ServerLink::current, SocketUtils::get());
    // The count is static and outlives a single test, so it is reset before the reward.
    AdsUtils::rewardedCount = 0;
    UserData::get()->setIntegerForKey("Coin", 50);
    EXPECT_EQ(callNativeEntry("nativeReceivedReward", {1}), std::nullopt);
    // The reward adds 100 coins: 50 + 100 = 150.
    EXPECT_EQ(UserData::get()->getIntegerForKey("Coin", 0), 150);

    FBUtils::get()->login("");
    // Drops the calls made by login itself, so the list below holds only what nativeOnLogin
    // causes.
    host_->takeCalls();
    EXPECT_EQ(callNativeEntry("nativeOnLogin",
                              {true, std::string("ok"), std::string(R"({"id":"9","name":"Ravi"})")}),
              std::nullopt);
    EXPECT_EQ(UserData::get()->getStringForKey("username", ""), "Ravi");
    EXPECT_EQ(host_->takeCalls(),
              std::vector<std::string>{R"(sendApiGraphRequest("picture.type(large),name,id"))"});
    EXPECT_EQ(callNativeEntry("nativeOnAPI", {std::string(R"({"name":"Ravi K"})")}), std::nullopt);
    EXPECT_EQ(FBUtils::get()->getUserName(), "Ravi K");
    // For these last two entries only acceptance is checked, not an effect.
    EXPECT_EQ(callNativeEntry("setNetWorkInfo", {std::string("wifi"), 3}), std::nullopt);
    EXPECT_EQ(callNativeEntry("disconnectUser", {}), std::nullopt);
}

TEST_F(NativeEntries, ArgumentsThatDoNotFitAndUnknownNamesAreRefused) {
    boot();
    // Covers missing arguments, wrong types and an unknown name; an int is not taken for a bool,
    // nor a bool for a string.
    const std::pair<const char*, std::vector<host::Value>> refused[] = {
        {"nativeReceivedReward", {}},
        {"nativeReceivedReward", {std::string("1")}},
        {"nativeOnInitialized", {1}},
        {"nativeOnLogin", {true, std::string("ok")}},
        {"nativeOnLogin", {1, std::string("ok"), std::string("{}")}},
        {"nativeOnAPI", {true}},
        {"nativeOnWhatever", {}},
    };
    for (const auto& [entry, args] : refused) EXPECT_NE(callNativeEntry(entry, args), std::nullopt) << entry;
}

}  // namespace
