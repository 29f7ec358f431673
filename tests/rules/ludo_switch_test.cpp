// The stored switches of Ludo, the release value, and the streaks of equal rolls with their penalties.
#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "ludo_turn_cases.h"
#include "table.h"

namespace rules::ludo {
namespace {

using fixture::Ch;
using fixture::Placed;
using fixture::R;
using fixture::runTurn;
using fixture::streak;
using fixture::TurnCase;

// The stored switches as the digits they are kept in, '1' for on.
std::array<bool, 9> stored(std::string_view digits) {
    // Starts with every switch off, so a short string leaves the remaining places off, and digits
    // beyond the ninth are ignored. "101000110" turns on the places 0, 2, 6 and 7.
    std::array<bool, 9> out{};
    for (size_t i = 0; i < out.size() && i < digits.size(); ++i) out[i] = digits[i] == '1';
    return out;
}

// Separates two rules that coincide at the usual release value of 6: which roll lets a token out,
// and which roll earns another. With release value 3, a 3 does both, while a 6 just rolls again
// unless sixReleases is on. All four tokens start in the yard, so a releasing roll has four
// candidates and needs a choice.
TEST(LudoTurn, ReleaseValueAndEntrySwitches) {
    const Switches three{.releaseValue = 3};
    // clang-format off
    const std::vector<TurnCase> cases{
        {.name = "release value 3 brings a token out and rolls again", .acts = {R(3), Ch(0)},
         .expect = {{0, 0, 0}}, .sameSeat = true, .next = 0,
         .switches = three},
        {.name = "release value 3: a 6 lets nothing out but rolls again", .acts = {R(6)},
         .expect = {{0, 0, -1}}, .sameSeat = true, .next = 0,
         .switches = three},
        {.name = "release value 3: a 1 lets nothing out and passes", .acts = {R(1)}, .expect = {{0, 0, -1}},
         .switches = three},
        {.name = "a 6 lets a token out when its switch is on", .acts = {R(6), Ch(1)}, .expect = {{0, 1, 0}},
         .sameSeat = true, .next = 0,
         .switches = {.sixReleases = true, .releaseValue = 3}},
    };
    // clang-format on
    testing::forEachCase(cases, runTurn);
}

// Each case starts after two equal rolls, put in place by prepare, so the first act is already the
// third. In streak(4, 2, 1, 0) the last value is 4, rolled twice, and token 0 moved last but only
// once in a row; a third value of 2 means that it made both moves. The streak is set directly
// because playing the first two rolls would also move the tokens.
TEST(LudoTurn, StreakSwitchesAndTheirPenalties) {
    // Release value 3 keeps a plain 6 from opening the yard, so a token that comes out on the
    // third 6 can only owe it to this switch. The case without the switch shows the contrast:
    // token 0 simply walks from 10 to 16.
    const Switches thirdSix{.thirdSixReleases = true, .releaseValue = 3};
    // With both switches on, the release on the third 6 wins over the penalty. Otherwise token 1,
    // the last one moved, would go back from 20 to the yard; the case expects it still on 20 with
    // a choice waiting.
    const Switches thirdSixAndTriple{.tripleRollPenalty = true, .thirdSixReleases = true, .releaseValue = 3};
    // This penalty is settled at the roll, before any choice. With tokens on 10 and 20 and token 1
    // moved last, a third 4 sends token 1 back at once and no Ch act follows.
    const Switches triple{.tripleRollPenalty = true};
    // This penalty depends on which token moves, so with two candidates it waits for the choice.
    // Choosing token 0 for the third time sends it back, while a token in the column stays where
    // it is and the turn passes.
    const Switches sameToken{.tripleSameTokenPenalty = true};
    // The inner lambda copies the streak, since the parameter is gone by the time runTurn calls
    // prepare.
    const auto run = [](Streak s) { return [s](Game& g) { g.streak = s; }; };
    // Token 0 could walk from 100 to 104 with a 4, yet the penalty case expects it to stay on 100:
    // the third equal roll cancels the move even when there is no ring token to send back.
    const std::vector<Placed> columnOnly{{0, 0, 100}, {0, 1, 105}, {0, 2, 105}, {0, 3, 105}};
    // clang-format off
    const std::vector<TurnCase> cases{
        {.name = "the third 6 lets a yard token out", .tokens = {{0, 0, 10}}, .acts = {R(6), Ch(1)},
         .expect = {{0, 1, 0}, {0, 0, 10}},
         .sameSeat = true, .next = 0, .prepare = run(streak(6, 2, 1, 0)), .switches = thirdSix},
        {.name = "the third-six switch makes any third equal roll roll again", .tokens = {{0, 0, 10}},
         .acts = {R(4)}, .expect = {{0, 0, 14}},
         .sameSeat = true, .next = 0, .prepare = run(streak(4, 2, 1, 0)), .switches = thirdSix},
        {.name = "an armed third 6 is not counted as an equal roll",
         .tokens = {{0, 0, 10}, {0, 1, 20}, {0, 2, 105}, {0, 3, 105}}, .acts = {R(6)},
         .expect = {{0, 1, 20}}, .prepare = run(streak(6, 2, 1, 1)), .switches = thirdSixAndTriple,
         .awaits = true},
        {.name = "without its switch the third 6 moves the ring token", .tokens = {{0, 0, 10}},
         .acts = {R(6)}, .expect = {{0, 0, 16}, {0, 1, -1}},
         .sameSeat = true, .next = 0, .prepare = run(streak(6, 2, 1, 0)), .switches = {.releaseValue = 3}},
        {.name = "third equal roll: the first ring token goes back instead of the move",
         .tokens = {{0, 0, 10}}, .acts = {R(4)}, .expect = {{0, 0, -1}},
         .sameSeat = true, .next = 0, .prepare = run(streak(4, 2, 1, 0)), .switches = triple, .penalty = 0},
        {.name = "third equal roll with no ring token: the turn goes on as after no move",
         .tokens = columnOnly, .acts = {R(4)}, .expect = {{0, 0, 100}},
         .prepare = run(streak(4, 2, 1, 0)), .switches = triple},
        {.name = "third equal roll, two movable: the last moved token goes back",
         .tokens = {{0, 0, 10}, {0, 1, 20}}, .acts = {R(4)},
         .expect = {{0, 0, 10}, {0, 1, -1}}, .sameSeat = true, .next = 0, .prepare = run(streak(4, 2, 1, 1)),
         .switches = triple, .penalty = 1},
        {.name = "third equal roll, two movable, last moved in its column: the choice goes on",
         .tokens = {{0, 0, 10}, {0, 1, 20}, {0, 2, 100}},
         .acts = {R(4)}, .expect = {{0, 2, 100}}, .prepare = run(streak(4, 2, 1, 2)), .switches = triple,
         .awaits = true},
        {.name = "one token moved on three equal rolls goes back", .tokens = {{0, 0, 10}}, .acts = {R(4)},
         .expect = {{0, 0, -1}},
         .sameSeat = true, .next = 0, .prepare = run(streak(4, 2, 2, 0)), .switches = sameToken,
         .penalty = 0},
        {.name = "another token on the third equal roll moves", .tokens = {{0, 0, 10}, {0, 1, 105}},
         .acts = {R(4)}, .expect = {{0, 0, 14}},
         .prepare = run(streak(4, 2, 2, 1)), .switches = sameToken},
        {.name = "choosing the same token a third time sends it back", .tokens = {{0, 0, 10}, {0, 1, 20}},
         .acts = {R(4), Ch(0)},
         .expect = {{0, 0, -1}, {0, 1, 20}}, .sameSeat = true, .next = 0, .prepare = run(streak(4, 2, 2, 0)),
         .switches = sameToken, .penalty = 0},
        {.name = "same token again while it stands in its column: it stays and the turn goes on",
         .tokens = {{0, 0, 10}, {0, 2, 100}},
         .acts = {R(4), Ch(2)}, .expect = {{0, 2, 100}, {0, 0, 10}}, .prepare = run(streak(4, 2, 2, 2)),
         .switches = sameToken},
        {.name = "a roll that moves nothing starts a new run",
         .tokens = {{0, 0, 104}, {0, 1, 105}, {0, 2, 105}, {0, 3, 105}}, .acts = {R(6)},
         .expect = {{0, 0, 104}}, .sameSeat = true, .next = 0, .prepare = run(streak(4, 2, 2, 0)),
         .streakAfter = streak(6, 1, 1, 0)},
        {.name = "without the switches equal rolls change nothing", .tokens = {{0, 0, 10}}, .acts = {R(4)},
         .expect = {{0, 0, 14}},
         .prepare = run(streak(4, 2, 2, 0))},
    };
    // clang-format on
    testing::forEachCase(cases, runTurn);
}

// Covers the conversion from nine stored places to seven switches and a release value, so places
// and fields do not pair up one to one. Release values 1, 3 and 6 are kept, while 0 and 9 fall
// back to 6.
TEST(LudoSwitches, FromTheStoredSwitches) {
    struct Case {
        const char* name;
        std::array<bool, 9> stored;
        int release;
        Switches expected;
    };
    // The two mixed patterns, 100101011 and 011010100, are exact opposites, as are their expected
    // switches. Together they show each switch both on and off while its neighbours differ, which
    // the all-on and all-off rows cannot do.
    const std::vector<Case> cases{
        {"the stored defaults", stored("101000110"), 6, Switches{}},
        {"every switch on", stored("111111111"), 3, {true, true, true, true, true, true, true, 3}},
        {"every switch off", stored("000000000"), 1, {false, false, false, false, false, false, false, 1}},
        {"each switch from its own place",
         stored("100101011"),
         6,
         {true, false, true, false, true, false, true, 6}},
        {"the other places", stored("011010100"), 6, {false, true, false, true, false, true, false, 6}},
        {"a release value past 6 gives 6", stored("101000110"), 9, Switches{}},
        {"a release value of 0 gives 6", stored("101000110"), 0, Switches{}},
    };
    // Comparing whole Switches values also catches a switch that changed without being meant to.
    testing::forEachCase(
        cases, [](const Case& c) { EXPECT_EQ(Switches::fromStored(c.stored, c.release), c.expected); });
}

}  // namespace
}  // namespace rules::ludo
