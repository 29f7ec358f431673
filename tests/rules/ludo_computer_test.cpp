/*
 * Checks which token the computer moves at the three levels. Each position is set up at the roll,
 * a fixed dice value is applied, and the game this returns, now waiting for a choice, is given to
 * computerChoice. Every level sees the same position, so a row shows where the levels part.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ludo_fixture.h"
#include "rules/ludo/computer.h"
#include "table.h"

namespace rules::ludo {
namespace {

using fixture::Placed;

// `easy`, `medium` and `hard` are the expected token indexes of seat 0, not squares.
struct ChoiceCase {
    const char* name;
    std::vector<Placed> tokens;
    int dice;
    int easy;
    int medium;
    int hard;
};

TEST(LudoComputer, PreferencesByLevel) {
    // Tokens of seat 0 not named are in the yard; home tokens (105) never move.
    const std::vector<ChoiceCase> cases{
        {"with a 6 easy and medium bring a token out, hard captures", {{0, 0, 21}, {1, 0, 27}}, 6, 1, 1, 0},
        {"a capture on a star is not foreseen: the first safe landing wins",
         {{0, 0, 2}, {0, 1, 15}, {2, 0, 21}, {0, 2, 105}, {0, 3, 105}},
         6,
         0,
         0,
         0},
        {"a column token cannot be captured: the token in danger moves",
         {{0, 0, 30}, {0, 1, 45}, {1, 0, 103}, {0, 2, 105}, {0, 3, 105}},
         6,
         0,
         0,
         0},
        {"two captures: the lower token",
         {{0, 0, 10}, {0, 1, 20}, {1, 0, 14}, {1, 1, 24}, {0, 2, 105}, {0, 3, 105}},
         4,
         0,
         0,
         0},
        {"a capture beats a safe landing",
         {{0, 0, 4}, {0, 1, 10}, {1, 0, 14}, {0, 2, 105}, {0, 3, 105}},
         4,
         0,
         1,
         1},
        {"a safe landing beats leaving danger",
         {{0, 0, 10}, {0, 1, 4}, {0, 2, 105}, {0, 3, 105}},
         4,
         0,
         1,
         1},
        {"a token in danger leaves before a safe one",
         {{0, 0, 13}, {0, 1, 16}, {0, 2, 105}, {0, 3, 105}},
         2,
         0,
         1,
         1},
    };
    testing::forEachCase(cases, [](const ChoiceCase& c) {
        const Game game = fixture::gameAt(4, 0, c.tokens);
        const auto step = rollValue(game, c.dice);
        // The rows need a real choice. If the roll were settled without one, computerChoice would
        // have nothing to answer and the dereferences below would be invalid.
        ASSERT_TRUE(step && step->record.awaitsChoice);
        EXPECT_EQ(computerChoice(step->game, Difficulty::Easy)->value, c.easy);
        EXPECT_EQ(computerChoice(step->game, Difficulty::Medium)->value, c.medium);
        EXPECT_EQ(computerChoice(step->game, Difficulty::Hard)->value, c.hard);
    });
}

TEST(LudoComputer, NoChoiceOutsideAChoice) {
    // The fixture leaves the match at the roll, so no token can be chosen yet.
    const Game game = fixture::gameAt(4, 0, {{0, 0, 10}});
    EXPECT_FALSE(computerChoice(game, Difficulty::Hard));
}

}  // namespace
}  // namespace rules::ludo
