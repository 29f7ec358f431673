/*
 * Checks the text form in which UserData keeps bools, whole numbers and floats, by comparing its
 * typed calls with the raw strings in an in-memory store. The fixture points the shared UserData
 * at its own store before each test and detaches it afterwards, because the store dies with the
 * fixture.
 */
#include "services/user_data.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/io/key_value_store.h"

namespace {

class UserDataTest : public ::testing::Test {
  protected:
    void SetUp() override { UserData::useStore(&store); }
    void TearDown() override { UserData::useStore(nullptr); }
    engine::KeyValueStore store{":memory:"};
    UserData& data = *UserData::get();
};

TEST_F(UserDataTest, BoolsAreStoredAsTheKeyNameAndReadBackOnlyInThatForm) {
    data.setBoolForKey("isLogIn", true);
    EXPECT_EQ(store.get("isLogIn"), "isLogIntrue");
    EXPECT_TRUE(data.getBoolForKey("isLogIn", false));
    data.setBoolForKey("isLogIn", false);
    EXPECT_EQ(store.get("isLogIn"), "isLogInfalse");
    for (const char* foreign : {"true", "isOnlinetrue", "isLogInTrue", ""}) {
        store.set("isLogIn", foreign);
        // The default is true, so a false result shows that foreign text counts as false and not
        // as a missing key.
        EXPECT_FALSE(data.getBoolForKey("isLogIn", true)) << foreign;
    }
}

TEST_F(UserDataTest, IntsReadTheLeadingNumberOfTheirText) {
    const std::pair<const char*, int> cases[] = {
        {"12abc", 12},
        {"abc", 0},
        {"  -7", -7},
        {"+5", 5},
        {"", 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"3.9", 3},
    };
    for (const auto& [text, expected] : cases) {
        store.set("Coin", text);
        // With a default of 1, the 0 for "abc" and "" shows that unreadable text is not treated as
        // missing. Numbers beyond the range of int stop at its ends.
        EXPECT_EQ(data.getIntegerForKey("Coin", 1), expected) << text;
    }
}

TEST_F(UserDataTest, FloatsAreStoredWithSixDecimalsAndMissingKeysGiveTheirDefault) {
    data.setFloatForKey("SpeedBar", 0.46f);
    EXPECT_EQ(store.get("SpeedBar"), "0.460000");
    EXPECT_FLOAT_EQ(data.getFloatForKey("SpeedBar", 1), 0.46f);
    EXPECT_FLOAT_EQ(data.getFloatForKey("missing", 0.46f), 0.46f);
    EXPECT_EQ(data.getStringForKey("player3", "player3"), "player3");
    EXPECT_FALSE(store.get("player3"));  // a getter never writes
    store.set("SpeedBar", "fast");
    // The key exists, so its unreadable text gives 0 and not the default.
    EXPECT_FLOAT_EQ(data.getFloatForKey("SpeedBar", 0.46f), 0.0f);
}

}  // namespace
