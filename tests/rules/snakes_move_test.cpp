/*
 * Drives moveToken and rollValue of the snakes rules through tables of positions and compares the
 * returned records with the expected ones. The move table puts one token on a given board and
 * covers walking, riding chains of pieces, overshooting and reaching the goal. The turn tests
 * build a whole game with newGame, overwrite its tokens and its current seat, then roll a chosen
 * value, so that a single roll reaches the situation under test. Squares are written as plain
 * integer tags, with -1 for off the board and 99 for the goal.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/snakes/game.h"
#include "table.h"

namespace rules::snakes {
namespace {

// The field links counts the pieces ridden after the walk, not the squares walked: from 4 a roll
// of 4 lands on 8, and the ladder there gives 49 with one link.
struct MoveCase {
    const char* name;
    std::vector<Piece> pieces;  // empty: the standard board
    int from;
    int dice;
    int to;
    int links = 0;
    bool overshoot = false;
    bool goal = false;
    bool loops = false;
};

constexpr int kOff = -1;

TEST(SnakesMove, Table) {
    // In the looping case 17 + 3 lands on 20, the ladder leads to 45 and the snake back to 20, so
    // the token ends on 20 with two links and loops set. With ladders from 20 to 45 and from 45 to
    // 70 the token stops on 45, because the second would be two ladders in a row.
    const std::vector<MoveCase> cases{
        {"a 1 brings the token onto square 0", {}, kOff, 1, 0},
        {"any other roll leaves it off the board", {}, kOff, 6, kOff},
        {"entering on square 0 never rides a piece", {{7, 0, 40}, {1, 50, 2}}, kOff, 1, 0},
        {"a plain walk", {}, 0, 5, 5},
        {"a ladder's foot climbs to its top", {}, 4, 4, 49, 1},
        {"a snake's head slides to its tail", {}, 86, 4, 31, 1},
        {"past the goal the token stays", {}, 95, 5, 95, 0, true},
        {"exactly onto the goal", {}, 95, 4, 99, 0, false, true},
        {"a snake's tail on a ladder's foot rides both", {{1, 60, 20}, {7, 20, 45}}, 55, 5, 45, 2},
        {"a ladder's top on a snake's head rides both", {{7, 20, 45}, {1, 45, 5}}, 17, 3, 5, 2},
        {"the chain alternates: a ladder's top on another ladder stops",
         {{7, 20, 45}, {8, 45, 70}},
         17,
         3,
         45,
         1},
        {"a looping chain stops where it comes back",
         {{7, 20, 45}, {1, 45, 20}},
         17,
         3,
         20,
         2,
         false,
         false,
         true},
        {"a ladder to the goal finishes", {{7, 90, 99}}, 88, 2, 99, 1, false, true},
        {"the goal ends the move whatever stands there", {{8, 99, 10}}, 96, 3, 99, 0, false, true},
        {"a die past 6 moves nothing", {}, 10, 9, 10},
    };
    testing::forEachCase(cases, [](const MoveCase& c) {
        const Board board = c.pieces.empty() ? Board::standard() : Board::fromPieces(c.pieces);
        const MoveRecord move = moveToken(board, *Square::fromTag(c.from), c.dice);
        EXPECT_EQ(move.to.tag(), c.to);
        EXPECT_EQ(static_cast<int>(move.chain.links.size()), c.links);
        EXPECT_EQ(move.overshoot, c.overshoot);
        EXPECT_EQ(move.reachedGoal, c.goal);
        EXPECT_EQ(move.chain.loops, c.loops);
        // A walk records one step per pip, and the ride after it is not among them. Tokens off the
        // board, overshoots and a die above 6 are left out, as the step count there need not match
        // the die.
        if (c.from >= 0 && !c.overshoot && c.dice <= 6) {
            EXPECT_EQ(static_cast<int>(move.steps.size()), c.dice);
        }
    });
}

struct TurnCase {
    const char* name;
    std::array<SeatType, kSeats> kinds;
    std::array<int, kSeats> tokens;
    int current;
    int value;
    bool sameSeat;
    int next;
    // Places count from zero, so 0 is the winner; an empty value means that the roll finished
    // nobody.
    std::optional<int> place = {};
    bool over = false;
};

TEST(SnakesTurn, Table) {
    const auto H = SeatType::Human;
    const auto C = SeatType::CPU;
    const auto E = SeatType::Empty;
    const std::vector<TurnCase> cases{
        {"a 6 rolls again", {H, C, C, C}, {10, 0, 0, 0}, 0, 6, true, 0},
        {"a 6 off the board rolls again without entering", {H, C, C, C}, {-1, 0, 0, 0}, 0, 6, true, 0},
        {"another value passes", {H, C, C, C}, {10, 0, 0, 0}, 0, 3, false, 1},
        {"an overshoot passes", {H, C, C, C}, {95, 0, 0, 0}, 0, 5, false, 1},
        {"empty seats are skipped", {H, E, C, E}, {10, -1, 0, -1}, 0, 3, false, 2},
        {"finishing with a 6 passes", {H, C, C, C}, {93, 0, 0, 0}, 0, 6, false, 1, 0},
        {"with two playing the first finisher ends the match",
         {H, E, C, E},
         {95, -1, 0, -1},
         0,
         4,
         false,
         -1,
         0,
         true},
    };
    testing::forEachCase(cases, [](const TurnCase& c) {
        Game game = newGame(MatchSetup{c.kinds, Board::standard()});
        for (int s = 0; s < kSeats; ++s) {
            // The tokens are replaced after newGame has set the game up, so its own starting
            // squares play no part in the cases.
            game.tokens[static_cast<std::size_t>(s)] =
                *Square::fromTag(c.tokens[static_cast<std::size_t>(s)]);
        }
        game.current = LocalSeat{c.current};
        const auto rolled = rollValue(game, c.value);
        ASSERT_TRUE(rolled);
        const RollRecord& r = rolled->record;
        EXPECT_EQ(r.gameOver, c.over);
        EXPECT_EQ(r.place, c.place);
        // From 95 a 4 reaches 99. With two playing, that ranks the other seat too, and a further
        // roll is refused. The return skips the checks below, because a finished match has no next
        // seat and the -1 in the table is not compared.
        if (c.over) {
            EXPECT_EQ(rolled->game.ranking.size(), 2u);
            EXPECT_FALSE(rollValue(rolled->game, 3));
            return;
        }
        EXPECT_EQ(r.sameSeatAgain, c.sameSeat);
        EXPECT_EQ(r.next.value, c.next);
        EXPECT_EQ(rolled->game.current.value, c.next);
    });
}

TEST(SnakesTurn, ThreePlayersFinishingTwoThenZeroRankTheLastThird) {
    Game game = newGame(
        MatchSetup{{SeatType::Human, SeatType::Human, SeatType::Human, SeatType::Empty}, Board::standard()});
    // Seat 2 finishes first with 96 + 3, and the turn passes over the empty seat 3 to seat 0,
    // which finishes with 95 + 4. Seat 1 is then alone, so it is ranked last without reaching the
    // goal, while seat 3 gets no place at all.
    game.tokens = {Square::at(95), Square::at(10), Square::at(96), Square::offBoard()};
    game.current = LocalSeat{2};
    auto first = rollValue(game, 3);
    ASSERT_TRUE(first && first->record.place == 0);
    EXPECT_EQ(first->game.current, LocalSeat{0});
    auto second = rollValue(first->game, 4);
    ASSERT_TRUE(second && second->record.place == 1 && second->record.gameOver);
    EXPECT_EQ(second->record.lastPlace, LocalSeat{1});
    EXPECT_EQ(second->game.placeOf(LocalSeat{1}), 2);
    EXPECT_EQ(second->game.placeOf(LocalSeat{3}), std::nullopt);
}

}  // namespace
}  // namespace rules::snakes
