/*
 * Checks four separate helpers: random draws, seat types, the outline of a rounded rectangle and
 * translation by the stored language. GameUtils and MultiLanguage are shared objects, so a test
 * sets the state it depends on before reading.
 */
#include "services/game_utils.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/io/key_value_store.h"
#include "services/translate.h"
#include "services/user_data.h"

namespace {

TEST(GetRand, StaysInRangeAndHonoursExclusions) {
    GameUtils& g = *GameUtils::get();
    std::set<int> seen;
    // The chance that 600 draws miss a given face is (5/6)^600, less than one in 10^47, so the
    // check is in effect not random.
    for (int i = 0; i < 600; ++i) seen.insert(g.getRand(1, 6));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
    for (int i = 0; i < 50; ++i) EXPECT_EQ(g.getRand(0, 5, {0, 1, 2, 3, 4}), 5);
    for (int i = 0; i < 50; ++i) {
        // Spelled out: a braced {7} alone would pick the overload that takes a step.
        const int v = g.getRand(0, 1000000, std::vector<int>{7});
        EXPECT_NE(v, 7);
    }
}

TEST(GetRand, EveryValueExcludedEndsWithTheLowEnd) {
    // The low end is returned although it is excluded itself, so a caller that excludes the whole
    // range still gets an answer.
    EXPECT_EQ(GameUtils::get()->getRand(3, 5, {3, 4, 5}), 3);
}

TEST(GetRand, StepFormGivesMultiplesInsideTheRange) {
    for (int i = 0; i < 100; ++i) {
        // The low end is rounded up to a multiple of the step: from 5 to 50 the candidates are 10,
        // 20, 30, 40 and 50.
        const int v = GameUtils::get()->getRand(5, 50, 10);
        EXPECT_EQ(v % 10, 0);
        EXPECT_GE(v, 10);
        EXPECT_LE(v, 50);
    }
}

TEST(SeatType, OutOfRangeStoredValuesAreEmptySeats) {
    GameUtils& g = *GameUtils::get();
    // Entries 3 and 4 hold numbers that name no seat type, while indexes 6 and -1 fall outside the
    // six entries. Both count as empty.
    g.playerMode = {0, 1, 2, 7, -3, 1};
    EXPECT_EQ(g.seatType(0), SeatType::Human);
    EXPECT_EQ(g.seatType(1), SeatType::CPU);
    EXPECT_EQ(g.seatType(3), SeatType::Empty);
    EXPECT_EQ(g.seatType(4), SeatType::Empty);
    EXPECT_EQ(g.seatType(6), SeatType::Empty);
    EXPECT_EQ(g.seatType(-1), SeatType::Empty);
}

TEST(RoundedMask, OutlineHasFourCornersOfPointsAndCloses) {
    const auto points = GameUtils::roundedRectOutline({100, 100}, 50, 1000);
    // Four corners of 1000 points each, and the first point again to close the outline.
    ASSERT_EQ(points.size(), 4001u);
    EXPECT_EQ(points.front(), points.back());
    for (const auto& p : points) {
        // A square with corners of half its size is a circle-like shape: every point near radius 50 of the
        // centre.
        const float d = (p - engine::Vec2{50, 50}).length();
        EXPECT_GT(d, 49.0f);
        EXPECT_LT(d, 51.0f);
    }
}

TEST(Translate, LooksUpTheStoredLanguageAndFallsBackToTheKey) {
    engine::KeyValueStore store(":memory:");
    UserData::useStore(&store);
    MultiLanguage::instance().load(R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>PLAY</key><array><string>PLAY</string><string>खेलें</string></array>
        <key>Only English</key><array><string>Only English</string></array></dict></plist>)");
    EXPECT_EQ(translate("PLAY"), "PLAY");
    UserData::get()->setIntegerForKey("launguage_id", 1);
    EXPECT_EQ(translate("PLAY"), "खेलें");
    // This entry has a single string, so language 1 finds none and the key is used.
    EXPECT_EQ(translate("Only English"), "Only English");
    EXPECT_EQ(translate("Unknown text"), "Unknown text");
    UserData::get()->setIntegerForKey("launguage_id", 9);
    EXPECT_EQ(translate("PLAY"), "PLAY");
    MultiLanguage::instance().load("not a plist");
    UserData::get()->setIntegerForKey("launguage_id", 1);
    // A failed load also drops the earlier texts, or the Hindi word would still be found.
    EXPECT_EQ(translate("PLAY"), "PLAY");
    // The store is a local variable, so UserData must let go of it before the test returns.
    UserData::useStore(nullptr);
}

}  // namespace
