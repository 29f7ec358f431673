/*
 * Plays turns on four-seat games and checks who rolls next, when a choice is needed and when a
 * match ends. The first test feeds its cases to runTurn, which applies the acts in order and
 * checks the result of the last one. The other two call newGame, rollValue and choose directly,
 * because they look at match setup, ranking and refused calls. Both rollValue and choose return an
 * empty result when refused and otherwise a step holding the new game.
 */
#include <gtest/gtest.h>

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

TEST(LudoTurn, ExtraRollsMovesAndChoices) {
    // Token 0 needs exactly a 1 to get from 104 to 105 and the others are home, so neither a 3 nor
    // a 6 moves anything. That isolates what the roll itself earns.
    const std::vector<Placed> stuck{{0, 0, 104}, {0, 1, 105}, {0, 2, 105}, {0, 3, 105}};
    // Seat 2 is entered in the ranking as well as flagged finished, and its case puts its tokens
    // on 105, so the position agrees with itself. From seat 0 the turn must pass over seats 1 and
    // 2 to seat 3.
    const auto skipTwo = [](Game& g) {
        g.kinds[1] = SeatType::Empty;
        g.finished[2] = true;
        g.ranking.push_back(LocalSeat{2});
    };
    // clang-format off
    const std::vector<TurnCase> cases{
        {.name = "a 6 rolls again even when nothing can move", .tokens = stuck, .acts = {R(6)},
         .expect = {{0, 0, 104}}, .sameSeat = true, .next = 0},
        {.name = "a roll that moves nothing passes", .tokens = stuck, .acts = {R(3)},
         .expect = {{0, 0, 104}}},
        {.name = "one movable token moves without a choice", .tokens = {{0, 0, 10}}, .acts = {R(3)},
         .expect = {{0, 0, 13}}},
        {.name = "two movable tokens wait for a choice", .tokens = {{0, 0, 10}, {0, 1, 20}}, .acts = {R(3)},
         .expect = {{0, 0, 10}}, .awaits = true},
        {.name = "the chosen token moves", .tokens = {{0, 0, 10}, {0, 1, 20}}, .acts = {R(3), Ch(1)},
         .expect = {{0, 0, 10}, {0, 1, 23}}},
        {.name = "a 6 brings a yard token out and rolls again", .acts = {R(6), Ch(2)},
         .expect = {{0, 2, 0}, {0, 0, -1}}, .sameSeat = true, .next = 0,
         .streakAfter = streak(6, 1, 1, 2)},
        {.name = "a capture rolls again", .tokens = {{0, 0, 10}, {1, 0, 14}}, .acts = {R(4)},
         .expect = {{0, 0, 14}, {1, 0, -1}}, .sameSeat = true, .next = 0},
        {.name = "without the switch a capture passes", .tokens = {{0, 0, 10}, {1, 0, 14}}, .acts = {R(4)},
         .expect = {{1, 0, -1}},
         .switches = {.captureRollsAgain = false}},
        {.name = "reaching home rolls again", .tokens = {{0, 0, 102}}, .acts = {R(3)},
         .expect = {{0, 0, 105}}, .sameSeat = true, .next = 0},
        {.name = "without the switch reaching home passes", .tokens = {{0, 0, 102}}, .acts = {R(3)},
         .expect = {{0, 0, 105}},
         .switches = {.homeRollsAgain = false}},
        {.name = "an arrow rolls again", .tokens = {{0, 0, 1}}, .acts = {R(3)}, .expect = {{0, 0, 5}},
         .sameSeat = true, .next = 0, .mode = RuleMode::Arrow},
        {.name = "a finish passes the turn whatever the move earned",
         .tokens = {{0, 0, 102}, {0, 1, 105}, {0, 2, 105}, {0, 3, 105}, {1, 0, 20}},
         .acts = {R(3)}, .expect = {{0, 0, 105}}},
        {.name = "empty and finished seats are skipped",
         .tokens = {{0, 0, 104}, {2, 0, 105}, {2, 1, 105}, {2, 2, 105}, {2, 3, 105}},
         .acts = {R(3)}, .next = 3, .prepare = skipTwo},
    };
    // clang-format on
    testing::forEachCase(cases, runTurn);
}

// With two seats in play, one finish decides both places. The 3 takes token 0 from 102 to 105,
// seat 0 gets place 0, and seat 2 is given place 1 without finishing.
TEST(LudoTurn, RankingAndEndOfMatch) {
    MatchSetup setup{
        4, {SeatType::Human, SeatType::Empty, SeatType::CPU, SeatType::Empty}, RuleMode::Classic, {}};
    Game game = newGame(setup);
    // Tokens are placed after newGame, which sets up the phase and the seat on turn that rollValue
    // needs.
    fixture::place(game.table, {{0, 0, 102}, {0, 1, 105}, {0, 2, 105}, {0, 3, 105}, {2, 0, 20}});
    auto step = rollValue(game, 3);
    ASSERT_TRUE(step);
    const Resolution& r = step->record.resolution;
    // Must stop the test here, since the next line reads through the finish.
    ASSERT_TRUE(r.finish);
    EXPECT_EQ(r.finish->place, 0);
    EXPECT_TRUE(r.gameOver);
    EXPECT_EQ(r.lastPlace, LocalSeat{2});
    EXPECT_EQ(step->game.phase, Phase::Over);
    EXPECT_EQ(step->game.placeOf(LocalSeat{2}), 1);
    EXPECT_FALSE(rollValue(step->game, 4));
}

TEST(LudoTurn, FirstTurnAndRefusedMoves) {
    MatchSetup setup{
        4, {SeatType::Empty, SeatType::Empty, SeatType::Human, SeatType::CPU}, RuleMode::Classic, {}};
    Game game = newGame(setup);
    // Seats 0 and 1 are empty, so the first turn goes to the first occupied seat.
    EXPECT_EQ(game.current, LocalSeat{2});
    EXPECT_EQ(game.phase, Phase::Roll);
    EXPECT_FALSE(choose(game, TokenIndex{0})) << "no choice before a roll";
    EXPECT_FALSE(rollValue(game, 7));
    fixture::place(game.table, {{2, 0, 30}, {2, 1, 40}});
    auto step = rollValue(game, 2);
    // Tokens on 30 and 40 can both walk 2, which is what makes the game wait for a choice.
    ASSERT_TRUE(step && step->record.awaitsChoice);
    // This and the following refusals are tried on the same waiting game, and no result is kept,
    // so each of them meets a choice that is still open.
    EXPECT_FALSE(choose(step->game, TokenIndex{2})) << "a yard token may not move with a 2";
    EXPECT_FALSE(choose(step->game, TokenIndex{9}));
    EXPECT_FALSE(rollValue(step->game, 3)) << "no roll while a choice waits";

    setup.kinds = {SeatType::Human, SeatType::Empty, SeatType::Empty, SeatType::Empty};
    EXPECT_EQ(newGame(setup).phase, Phase::Over) << "one player is no match";
}

}  // namespace
}  // namespace rules::ludo
