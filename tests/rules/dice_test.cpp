/*
 * Tests the die that adjusts its draws with a seat's roll history, and the seeded generator
 * beneath it. Scripted draws pin the exact order in which random numbers are used, and long seeded
 * runs then check the promises that follow: a waiting seat gets in by its sixth roll and a 6 never
 * follows a 6. The history is updated in place by rollFairDie, so a seat's rolls must go through
 * the same object in order.
 */
#include "rules/dice.h"

#include <gtest/gtest.h>

#include <vector>

#include "table.h"

namespace rules {
namespace {

using testing::ScriptedRng;

// `before` and `after` hold the last face, the one before it and the count of misses while
// waiting. `draws` lists the numbers handed out in order: the face, a second face if the first
// repeats, then a threshold if a waiting seat missed.
struct DieCase {
    const char* name;
    RollHistory before;
    bool waiting;
    std::vector<int> draws;
    int face;
    RollHistory after;
};

TEST(FairDie, FollowsEntryHelpAndNoRepeat) {
    const EntryRule six = EntryRule::single(6);
    // Trace of the second row: the draw 4 is a miss, the count goes from 2 to 3, the threshold
    // drawn is 3, so the face becomes 6 and the count 0. With a threshold of 5 the 4 stands and
    // the count stays at 3. In the last row 4 repeats the last face, 2 replaces it, and the third
    // miss meets threshold 3.
    const std::vector<DieCase> cases{
        {"a waiting miss below the threshold stands", {0, 0, 0}, true, {3, 4}, 3, {3, 0, 1}},
        {"the third miss at threshold 3 becomes the help face", {2, 3, 2}, true, {4, 3}, 6, {6, 2, 0}},
        {"a miss under a higher threshold stays a miss", {2, 3, 2}, true, {4, 5}, 4, {4, 2, 3}},
        {"the second miss is never helped", {2, 0, 1}, true, {4, 3}, 4, {4, 2, 2}},
        {"a releasing face clears the count", {2, 3, 4}, true, {6}, 6, {6, 2, 0}},
        {"a seat that is not waiting clears the count", {2, 3, 4}, false, {5}, 5, {5, 2, 0}},
        {"a repeat of the last face is drawn again once", {4, 0, 0}, false, {4, 4}, 4, {4, 4, 0}},
        {"a repeat of the previous face is drawn again", {1, 6, 0}, false, {6, 2}, 2, {2, 1, 0}},
        {"the redraw never gives a 6", {6, 2, 0}, false, {6, 5}, 5, {5, 6, 0}},
        {"a releasing face drawn again into a miss counts as a miss",
         {6, 1, 0},
         true,
         {6, 3, 5},
         3,
         {3, 6, 1}},
        {"a redrawn miss can reach the help", {4, 3, 2}, true, {4, 2, 3}, 6, {6, 4, 0}},
    };
    testing::forEachCase(cases, [&](const DieCase& c) {
        ScriptedRng rng(c.draws);
        RollHistory history = c.before;
        EXPECT_EQ(rollFairDie(history, c.waiting, six, rng), c.face);
        EXPECT_EQ(history, c.after);
        // Leftover draws would mean that a redraw or a threshold was skipped, even if the face
        // happened to match.
        EXPECT_TRUE(rng.spent());
    });
}

// Over many seeded rolls a waiting seat enters by its sixth roll.
TEST(FairDie, WaitingSeatEntersBySixthRoll) {
    struct Case {
        const char* name;
        EntryRule rule;
    };
    const std::vector<Case> cases{{"ludo, a 6 lets in", EntryRule::single(6)},
                                  {"snakes, a 1 lets in", EntryRule::single(1)}};
    testing::forEachCase(cases, [](const Case& c) {
        SeededRng rng(7);
        for (int run = 0; run < 2000; ++run) {
            // A fresh history starts the count at zero, while the generator runs on so that the
            // runs differ.
            RollHistory history;
            // Starts at 1 because the loop condition itself makes the first roll.
            int rolls = 1;
            while (!c.rule.releases(rollFairDie(history, true, c.rule, rng))) ++rolls;
            ASSERT_LE(rolls, 6);
        }
    });
}

TEST(FairDie, SixNeverFollowsSix) {
    SeededRng rng(11);
    RollHistory history;
    int sixes = 0;
    for (int i = 0; i < 20000; ++i) {
        // Must be read before the call, which overwrites history.last.
        const int before = history.last;
        const int face = rollFairDie(history, false, EntryRule::single(6), rng);
        sixes += face == 6 ? 1 : 0;
        ASSERT_FALSE(before == 6 && face == 6);
    }
    // Without this, a die that never gave a 6 would pass. A plain sixth of 20000 is about 3333, so
    // 1000 leaves wide room for the redraws.
    EXPECT_GT(sixes, 1000);
}

TEST(SeededRng, SameSeedSameDrawsAndEveryValueInRange) {
    SeededRng a(42);
    SeededRng b(42);
    SeededRng c(43);
    std::vector<int> counts(6, 0);
    bool differs = false;
    for (int i = 0; i < 6000; ++i) {
        const int x = a.between(1, 6);
        ASSERT_EQ(x, b.between(1, 6));
        ASSERT_GE(x, 1);
        ASSERT_LE(x, 6);
        ++counts[static_cast<std::size_t>(x - 1)];
        // Once a difference is found, the short circuit stops drawing from c; a and b go on in
        // step.
        differs = differs || x != c.between(1, 6);
    }
    EXPECT_TRUE(differs);
    // 6000 draws over six faces average 1000 each.
    for (const int n : counts) EXPECT_GT(n, 800);
    EXPECT_EQ(a.between(5, 5), 5);
    // A reversed range gives its first bound instead of failing.
    EXPECT_EQ(a.between(7, 3), 7);
}

}  // namespace
}  // namespace rules
