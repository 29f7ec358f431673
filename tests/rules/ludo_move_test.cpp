/*
 * Checks single calls of moveToken on hand-placed tables, without turns or dice rolls. A table of
 * cases covers walking, entering the column, captures, safe squares and arrows, comparing both the
 * returned record and the returned table with what is expected. Two further tests cover the
 * quick-mode finish and the full walk from yard to home for each seat on boards of 4, 5 and 6
 * seats. Positions are written as tags: -1 is the yard, small numbers are ring squares, 100 to 104
 * the column and 105 home.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ludo_fixture.h"
#include "rules/ludo/table.h"
#include "table.h"

namespace rules::ludo {
namespace {

using fixture::Placed;

// The defaults describe a classic four-seat move by seat 0 with nothing special happening, so a
// case names just what differs. The initializers must follow the order of these fields, or the
// list does not compile.
struct MoveCase {
    const char* name;
    std::vector<Placed> tokens = {};  // tokens not named wait in their yards
    int dice = 1;
    int to = 0;
    // Squares walked, not the die: leaving the yard with a 6 counts as 1. The extra square of a
    // forward arrow is left out as well, so 1 plus 3 goes to 4, is carried to 5, and still has 3
    // steps.
    int steps = 0;
    int captures = 0;
    Arrow arrow = Arrow::None;
    bool safe = false;
    bool home = false;
    int seat = 0;  // the mover is this seat's token 0
    int seats = 4;
    RuleMode mode = RuleMode::Classic;
    bool hasCaptured = false;
};

TEST(LudoMove, Table) {
    const auto Q = RuleMode::Quick;
    const auto A = RuleMode::Arrow;
    // clang-format off
    const std::vector<MoveCase> cases{
        {.name = "a yard token goes to its start square whatever the roll", .dice = 6, .to = 13, .steps = 1,
         .seat = 1},
        {.name = "a ring token walks", .tokens = {{0, 0, 10}}, .dice = 4, .to = 14, .steps = 4},
        {.name = "the ring wraps past its last square", .tokens = {{1, 0, 50}}, .dice = 4, .to = 2,
         .steps = 4, .seat = 1},
        {.name = "from the entry square a 6 reaches home exactly", .tokens = {{0, 0, 50}}, .dice = 6,
         .to = 105, .steps = 6, .home = true},
        {.name = "after the entry square the token turns into its column", .tokens = {{0, 0, 49}}, .dice = 3,
         .to = 101, .steps = 3},
        {.name = "a column token walks home", .tokens = {{0, 0, 102}}, .dice = 3, .to = 105, .steps = 3,
         .home = true},
        {.name = "landing captures an opponent", .tokens = {{0, 0, 10}, {1, 2, 14}}, .dice = 4, .to = 14,
         .steps = 4, .captures = 1},
        {.name = "two tokens of one opponent are both captured",
         .tokens = {{0, 0, 10}, {2, 0, 14}, {2, 1, 14}}, .dice = 4, .to = 14, .steps = 4, .captures = 2},
        {.name = "a star is safe", .tokens = {{0, 0, 4}, {1, 0, 8}}, .dice = 4, .to = 8, .steps = 4,
         .safe = true},
        {.name = "another seat's start is safe", .tokens = {{0, 0, 10}, {1, 0, 13}}, .dice = 3, .to = 13,
         .steps = 3, .safe = true},
        {.name = "own tokens are never captured", .tokens = {{0, 0, 10}, {0, 1, 14}}, .dice = 4, .to = 14,
         .steps = 4},
        {.name = "a column token is out of reach on its ring number", .tokens = {{0, 0, 46}, {1, 0, 102}},
         .dice = 4, .to = 50, .steps = 4},
        {.name = "five seats: seat 0 enters from square 63", .tokens = {{0, 0, 63}}, .dice = 6, .to = 105,
         .steps = 6, .home = true, .seats = 5},
        {.name = "six seats: seat 2 enters from square 24", .tokens = {{2, 0, 24}}, .dice = 1, .to = 100,
         .steps = 1, .seat = 2, .seats = 6},
        {.name = "quick: before its first capture a token passes its entry", .tokens = {{0, 0, 50}},
         .dice = 3, .to = 1, .steps = 3, .mode = Q},
        {.name = "quick: after a capture the column opens", .tokens = {{0, 0, 50}}, .dice = 2, .to = 101,
         .steps = 2, .mode = Q, .hasCaptured = true},
        {.name = "arrow: ending on a forward arrow goes one on", .tokens = {{0, 0, 1}}, .dice = 3, .to = 5,
         .steps = 3, .arrow = Arrow::Forward, .mode = A},
        {.name = "arrow: the capture is on the square after the arrow", .tokens = {{0, 0, 1}, {1, 0, 5}},
         .dice = 3, .to = 5, .steps = 3, .captures = 1, .arrow = Arrow::Forward, .mode = A},
        {.name = "arrow: the own shortcut leads into the column", .tokens = {{0, 0, 45}}, .dice = 3,
         .to = 100, .steps = 3, .arrow = Arrow::Shortcut, .mode = A},
        {.name = "arrow: another seat's shortcut does nothing", .tokens = {{1, 0, 45}}, .dice = 3, .to = 48,
         .steps = 3, .seat = 1, .mode = A},
        {.name = "classic: no arrows", .tokens = {{0, 0, 1}}, .dice = 3, .to = 4, .steps = 3},
        {.name = "a die past 6 moves nothing", .tokens = {{0, 0, 1}}, .dice = 9, .to = 1},
        {.name = "a die of 0 leaves even a yard token", .dice = 0, .to = -1},
    };
    // clang-format on
    testing::forEachCase(cases, [](const MoveCase& c) {
        Table table;
        // The board comes before the tokens and the move, since the ring length and each seat's
        // entry square depend on the seat count: seat 0 enters from 50 on four seats but from 63
        // on five.
        table.board = Board::withSeats(c.seats);
        table.mode = c.mode;
        table.hasCaptured[static_cast<std::size_t>(c.seat)] = c.hasCaptured;
        for (const Placed& p : c.tokens) fixture::place(table, {p});
        const Moved moved = moveToken(table, LocalSeat{c.seat}, TokenIndex{0}, c.dice);
        const MoveRecord& r = moved.record;
        EXPECT_EQ(r.to.tag(), c.to);
        // The record and the new table must agree on the target, because a caller may read either
        // one.
        EXPECT_EQ(moved.table.at(LocalSeat{c.seat}, TokenIndex{0}).tag(), c.to);
        EXPECT_EQ(static_cast<int>(r.steps.size()), c.steps);
        EXPECT_EQ(r.captureCount(), c.captures);
        for (int q = 0; q < c.seats; ++q) {
            for (int t = 0; t < kTokens; ++t) {
                // The lookup uses the table from before the move, so it finds opponents that stood
                // on the target square. The mover's own seat is left out, as its tokens are not
                // captured.
                const bool stood =
                    q != c.seat && table.at(LocalSeat{q}, TokenIndex{t}) == TokenPos::ring(c.to);
                const bool taken = r.captured[static_cast<std::size_t>(q)].has(TokenIndex{t});
                // Standing on the target is not enough to be taken. In the star case seat 1 stands
                // on 8 and the mover lands on 8, but captures is 0, so the token must not be
                // marked. With captures above 0, every opponent on that square must be marked and
                // no other.
                EXPECT_EQ(taken, stood && c.captures > 0);
                if (taken) {
                    EXPECT_TRUE(moved.table.at(LocalSeat{q}, TokenIndex{t}).inYard());
                }
            }
        }
        EXPECT_EQ(r.arrow, c.arrow);
        EXPECT_EQ(r.safeLanding, c.safe);
        EXPECT_EQ(r.reachedHome, c.home);
        // The capturing cases all start with hasCaptured off, so their capture has to be the first
        // one, and the new table has to remember it. Quick mode reads that flag to open the
        // column.
        if (c.captures > 0) {
            EXPECT_TRUE(r.firstCapture);
            EXPECT_TRUE(moved.table.hasCaptured[static_cast<std::size_t>(c.seat)]);
        }
    });
}

// The flag is set by hand because the column is closed in quick mode until a capture. Token 0 goes
// from 104 to 105 with a 1; token 2 on square 20 and the tokens left in the yard must come home
// with it.
TEST(LudoMove, QuickModeHomeBringsEveryTokenHome) {
    Table table;
    table.mode = RuleMode::Quick;
    table.hasCaptured[0] = true;
    fixture::place(table, {{0, 0, 104}, {0, 2, 20}});
    const Moved moved = moveToken(table, LocalSeat{0}, TokenIndex{0}, 1);
    EXPECT_TRUE(moved.record.reachedHome);
    EXPECT_TRUE(moved.record.allHomeAtOnce);
    EXPECT_TRUE(moved.table.allHome(LocalSeat{0}));
}

// Walks one square at a time, so a wrong entry square or ring length for a single seat shows up as
// a wrong count. On four seats, seat 0 starts on 0, needs 50 steps to its entry square and 6 more
// to 105, which makes 56.
TEST(LudoMove, EveryRingTokenReachesHomeInExactlyTheStepsOfTheBoard) {
    for (const int seats : {4, 5, 6}) {
        for (int s = 0; s < seats; ++s) {
            SCOPED_TRACE(::testing::Message() << seats << " seats, seat " << s);
            Table table;
            table.board = Board::withSeats(seats);
            const LocalSeat seat{s};
            // The 6 just brings the token onto its start square; this move is not part of the
            // count, which begins at 0 afterwards.
            Moved moved = moveToken(table, seat, TokenIndex{0}, 6);
            int steps = 0;
            while (!moved.table.at(seat, TokenIndex{0}).atHome()) {
                moved = moveToken(moved.table, seat, TokenIndex{0}, 1);
                ++steps;
                // Stops a token that misses its column from circling the ring without end.
                ASSERT_LE(steps, table.board.stepsToHome());
            }
            EXPECT_EQ(steps, table.board.stepsToHome());
        }
    }
}

}  // namespace
}  // namespace rules::ludo
