/*
 * Compares the computed screen places of both boards with known points and with rules that the
 * geometry must keep. For Ludo these cover the ring, the columns, the yards and the offsets of
 * stacked tokens; for Snakes the winding rows, the pictures and the slide paths. Fixed points
 * catch a shifted or mirrored board, while the loops over squares and pieces catch a single entry
 * out of line.
 */
#include "rules/ludo/layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "rules/snakes/layout.h"
#include "table.h"

namespace rules {
namespace {

// Places are computed in floating point, so they are compared within 0.01, not exactly.
void expectNear(Point a, Point b) {
    EXPECT_NEAR(a.x, b.x, 0.01);
    EXPECT_NEAR(a.y, b.y, 0.01);
}

// Worked example for four seats: squares 0 and 26 lie opposite each other, and their midpoint is
// (384, 512), the centre. From there square 0 is offset by (-49.897, -299.383); a quarter turn
// gives (-299.383, 49.897), which is square 13 at (84.617, 561.897).
TEST(LudoLayout, SeatsArmsTurnClockwiseAboutTheCentre) {
    struct Case {
        const char* name;
        int seats;
        int square;
        Point at;
    };
    const std::vector<Case> cases{
        {"four seats: seat 0's start", 4, 0, {334.103f, 212.617f}},
        {"four seats: seat 0's entry square", 4, 50, {384.0f, 162.719f}},
        {"four seats: seat 1's start follows seat 0's last square", 4, 13, {84.617f, 561.897f}},
        {"four seats: seat 2's start faces seat 0's", 4, 26, {433.897f, 811.383f}},
        {"six seats: seat 3's start faces seat 0's", 6, 39, {268.109f, 805.386f}},
    };
    testing::forEachCase(cases, [](const Case& c) {
        expectNear(ludo::squareCentre(ludo::Board::withSeats(c.seats), c.square), c.at);
    });
}

TEST(LudoLayout, EveryRingSquareStandsOneStepFromTheNext) {
    for (const int seats : {4, 5, 6}) {
        const auto board = ludo::Board::withSeats(seats);
        for (int s = 0; s < board.ringSize(); ++s) {
            const Point a = ludo::squareCentre(board, s);
            // For the last s this asks for ringSize(), one past the highest square, so the call
            // has to carry it round to the start for the ring to close.
            const Point b = ludo::squareCentre(board, s + 1);
            const double gap = std::hypot(a.x - b.x, a.y - b.y);
            // The gap has a range because the step length varies along the ring. Too small means
            // squares on top of each other, too large a break in the path.
            EXPECT_GT(gap, 35.0) << seats << " seats, square " << s;
            EXPECT_LT(gap, 80.0) << seats << " seats, square " << s;
        }
    }
}

TEST(LudoLayout, YardsColumnsAndStacks) {
    const auto four = ludo::Board::withSeats(4);
    expectNear(ludo::yardSpot(four, LocalSeat{2}, TokenIndex{3}), {657, 699});
    expectNear(ludo::yardSpot(ludo::Board::withSeats(6), LocalSeat{5}, TokenIndex{3}), {652, 334});
    // The x of 384 is the board's centre line, on which seat 0's column runs towards the middle.
    expectNear(ludo::columnCentre(four, LocalSeat{0}, 5), {384.0f, 474.577f});
    expectNear(ludo::tokenPlace(four, LocalSeat{1}, TokenIndex{0}, ludo::TokenPos::column(0)),
               {84.617f, 512.0f});
    // The arguments are the number of tokens on the square and the index within the stack. The
    // middle one of nine stays at the centre, and for ten there is no offset at all.
    EXPECT_EQ(ludo::stackOffset(2, 1), (Point{10, 0}));
    EXPECT_EQ(ludo::stackOffset(9, 4), (Point{0, 0}));
    EXPECT_EQ(ludo::stackOffset(10, 0), std::nullopt);
}

// Squares are 76 apart: (726 - 42) / 9 = 76. Square 10 stands directly above square 9, since every
// second row runs backwards, and for the same reason the goal ends up at the left edge.
TEST(SnakesLayout, SquaresWindUpTheBoard) {
    struct Case {
        const char* name;
        int square;
        Point at;
    };
    const std::vector<Case> cases{{"first", 0, {42, -342}},
                                  {"end of the first row", 9, {726, -342}},
                                  {"the second row runs back", 10, {726, -266}},
                                  {"the goal", 99, {42, 342}}};
    testing::forEachCase(cases, [](const Case& c) { expectNear(snakes::squareCentre(c.square), c.at); });
    // A reach of 38 is half the spacing, so a point at a square's centre finds that square alone.
    const auto holding = snakes::squaresHolding({726, -266}, 38.0f);
    EXPECT_EQ(holding.count(), 1u);
    EXPECT_TRUE(holding.test(10));
}

TEST(SnakesLayout, PiecesAndSlides) {
    const snakes::Board board = snakes::Board::standard();
    for (const snakes::Piece& piece : board.pieces()) {
        const Point centre = snakes::pictureCentre(piece);
        const Point offset = snakes::pieceStartOffset(piece.number);
        // Ties three tables together: moving a picture's centre or its start offset alone takes
        // the piece off its start square.
        expectNear({centre.x + offset.x, centre.y + offset.y}, snakes::squareCentre(piece.start));
    }
    const std::vector<std::size_t> lengths{13, 21, 22, 16, 18, 16};
    for (int n = 1; n <= 6; ++n) {
        // Pieces are numbered from 1, the table from 0.
        EXPECT_EQ(snakes::slidePath(n).size(), lengths[static_cast<std::size_t>(n - 1)]);
    }
    // An unknown piece number gives an empty path.
    EXPECT_TRUE(snakes::slidePath(7).empty());
    EXPECT_EQ(snakes::slidePath(6)[3], (Point{-59, 130}));
    EXPECT_EQ(snakes::stackPlace(2, 0)->scale, 0.75f);
}

}  // namespace
}  // namespace rules
