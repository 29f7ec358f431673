/*
 * Checks the rules for where snakes and ladders may stand, from one piece among others up to a
 * whole stored board. Single pieces go through mayPlace, numbers of pieces through
 * checkPieceCounts, and complete lists through checkBoard, whose verdict also decides whether
 * boardOrStandard keeps the list or falls back to the standard board. The last test looks at the
 * same placement rules as colours under the two markers of a dragged piece. Squares run from 0 to
 * 99, and a piece is written as its number, its start and its end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/snakes/placement.h"
#include "table.h"

namespace rules::snakes {
namespace {

// The number of a piece decides its kind. The tables here use 1 to 3 for snakes and 7 to 9 for
// ladders, and expect 11 to be refused as out of range.
constexpr int kSnake = 1;
constexpr int kLadder = 7;

// The piece is judged against others that already stand on the board; with none, just the rules
// about its own two squares can refuse it.
struct PlaceCase {
    const char* name;
    Piece piece;
    std::vector<Piece> others;
    bool allowed;
};

TEST(SnakesPlacement, Rules) {
    // Standing side by side matters between starts of the same kind: snake heads on 60 and 61 are
    // refused, while a head on 60 beside a ladder's foot on 61 is allowed. Sharing a square is
    // allowed where a snake's tail meets either end of a ladder, as a token can ride on from there
    // or simply stop.
    const std::vector<PlaceCase> cases{
        {"a snake's head on the last square", {kSnake, 99, 50}, {}, false},
        {"a snake's tail on the first square", {kSnake, 40, 0}, {}, false},
        {"a ladder's top on the last square", {kLadder, 50, 99}, {}, false},
        {"a ladder's foot on the first square", {kLadder, 0, 40}, {}, false},
        {"a piece that starts where it ends", {kLadder, 30, 30}, {}, false},
        {"a plain snake", {kSnake, 60, 20}, {}, true},
        {"two pieces starting together", {kSnake, 60, 20}, {{kLadder, 60, 80}}, false},
        {"a snake's head on a ladder's top", {kSnake, 60, 20}, {{kLadder, 40, 60}}, false},
        {"a snake's head on a snake's tail", {kSnake, 60, 20}, {{kSnake, 90, 60}}, false},
        {"a snake's tail on another snake's head", {kSnake, 60, 20}, {{kSnake, 20, 5}}, false},
        {"two snakes ending together", {kSnake, 60, 20}, {{kSnake, 70, 20}}, false},
        {"snake heads side by side", {kSnake, 60, 20}, {{kSnake, 61, 30}}, false},
        {"a snake's head beside a ladder's foot", {kSnake, 60, 20}, {{kLadder, 61, 80}}, true},
        {"a snake's tail on a ladder's foot", {kSnake, 60, 20}, {{kLadder, 20, 45}}, true},
        {"a snake ending on a ladder's top", {kSnake, 60, 20}, {{kLadder, 5, 20}}, true},
        {"a ladder's top on a snake's head", {kLadder, 20, 60}, {{kSnake, 60, 30}}, false},
        {"a ladder's top on a ladder's foot", {kLadder, 20, 60}, {{kLadder, 60, 80}}, false},
        {"a ladder's foot on a ladder's top", {kLadder, 20, 60}, {{kLadder, 5, 20}}, false},
        {"two ladders ending together", {kLadder, 20, 60}, {{kLadder, 30, 60}}, false},
        {"ladder feet side by side", {kLadder, 20, 60}, {{kLadder, 19, 50}}, false},
        {"a ladder's foot on a snake's tail", {kLadder, 20, 60}, {{kSnake, 50, 20}}, true},
        {"a ladder's top on a snake's tail", {kLadder, 20, 60}, {{kSnake, 80, 60}}, true},
        {"a ladder's foot beside a snake's head", {kLadder, 20, 60}, {{kSnake, 21, 5}}, true},
    };
    testing::forEachCase(cases,
                         [](const PlaceCase& c) { EXPECT_EQ(mayPlace(c.piece, c.others), c.allowed); });
}

TEST(SnakesPlacement, StartCountsInTheOrderOfTheMessages) {
    struct Case {
        const char* name;
        int snakes;
        int ladders;
        PieceCount result;
    };
    // Three to ten of each kind are accepted. The mixed rows fix which problem is reported first:
    // 2 snakes with 11 ladders break both limits, and the answer is the shortage, not the surplus.
    const std::vector<Case> cases{
        {"both too few", 2, 2, PieceCount::BothTooFew},
        {"few snakes", 2, 11, PieceCount::TooFewSnakes},
        {"few ladders", 11, 2, PieceCount::TooFewLadders},
        {"both too many", 11, 11, PieceCount::BothTooMany},
        {"many ladders", 5, 11, PieceCount::TooManyLadders},
        {"many snakes", 11, 5, PieceCount::TooManySnakes},
        {"three of each", 3, 3, PieceCount::Ok},
        {"ten of each", 10, 10, PieceCount::Ok},
    };
    testing::forEachCase(cases,
                         [](const Case& c) { EXPECT_EQ(checkPieceCounts(c.snakes, c.ladders), c.result); });
}

std::vector<Piece> standardPieces() {
    const Board board = Board::standard();
    // The board is local to this function, so its pieces are copied into a vector that the caller
    // owns and may change.
    return {board.pieces().begin(), board.pieces().end()};
}

TEST(SnakesPlacement, StoredBoards) {
    struct Case {
        const char* name;
        std::vector<Piece> pieces;
        BoardProblem problem;
    };
    std::vector<Piece> tooMany = standardPieces();
    // The standard board has 13 pieces, so eight more make 21, one above the limit of twenty. The
    // 14 ladders would break the limit for ladders as well, which shows that the total is judged
    // before the counts.
    for (int i = 0; i < 8; ++i) tooMany.push_back({kLadder, 2 + 2 * i, 30 + i});
    std::vector<Piece> badNumber = standardPieces();
    badNumber[3].number = 11;
    std::vector<Piece> badSquare = standardPieces();
    // The last square is 99, so 100 is the first value out of range.
    badSquare[8].end = 100;
    // This is the smallest board that passes: three of each kind, with no two pieces close enough
    // to disturb each other. The lists below each start from it and spoil one thing.
    const std::vector<Piece> small{{1, 60, 20}, {2, 70, 30}, {3, 80, 40},
                                   {7, 5, 25},  {8, 10, 35}, {9, 15, 45}};
    std::vector<Piece> twoSnakes = small;
    // Two snakes remain beside three ladders, so it is the count that fails and not the placement.
    twoSnakes.erase(twoSnakes.begin());
    std::vector<Piece> clash = small;
    clash[3].end = 70;  // a ladder's top on a snake's head
    std::vector<Piece> loop = small;
    // A token would ride from 20 up to 60 and back down to 20. Four ladders are still within the
    // counts, so the refusal has to come from the placement rule that bars a ladder's top from a
    // snake's head.
    loop.push_back({9, 20, 60});  // foot on a snake's tail, top on its head
    const std::vector<Case> cases{
        {"the standard board", standardPieces(), BoardProblem::None},
        {"three snakes and three ladders", small, BoardProblem::None},
        {"more than twenty pieces", tooMany, BoardProblem::TooManyPieces},
        {"a piece number out of range", badNumber, BoardProblem::PieceNumber},
        {"a square out of range", badSquare, BoardProblem::Square},
        {"too few snakes", twoSnakes, BoardProblem::Counts},
        {"pieces that may not stand together", clash, BoardProblem::Placement},
        {"a chain that would loop", loop, BoardProblem::Placement},
    };
    testing::forEachCase(cases, [](const Case& c) {
        EXPECT_EQ(checkBoard(c.pieces).problem, c.problem);
        const Board board = boardOrStandard(c.pieces);
        // A refused list is replaced as a whole; none of its valid pieces survive into the board.
        EXPECT_EQ(board, c.problem == BoardProblem::None ? Board::fromPieces(c.pieces) : Board::standard());
    });
    // The list with too many pieces relies on these two numbers: 7 + 6 + 8 gives 21.
    EXPECT_EQ(Board::standard().snakeCount(), 7);
    EXPECT_EQ(Board::standard().ladderCount(), 6);
}

TEST(SnakesPlacement, DragTintShowsTheRulesUnderTheMarkers) {
    const std::vector<Piece> others{{kSnake, 60, 20}, {kLadder, 30, 70}};
    SquareSet start;
    SquareSet end;
    start.set(61);  // beside the snake's head
    end.set(20);    // on the snake's tail
    // The first argument tells the kind of the dragged piece, false for a snake and true for a
    // ladder. The same markers are used for both kinds, so the differences in colour come from the
    // rules alone.
    const auto snake = dragTint(false, others, start, end);
    EXPECT_EQ(snake[61], Tint::Red);
    EXPECT_EQ(snake[20], Tint::Red);
    // Red takes both a broken rule and a marker on that square. A snake's head may not go on 60 or
    // 99, but no marker stands there, so both are Normal. Square 45 has no marker and no end of a
    // piece on it or beside it, and gets Keep.
    EXPECT_EQ(snake[60], Tint::Normal);
    EXPECT_EQ(snake[99], Tint::Normal);
    EXPECT_EQ(snake[31], Tint::Normal) << "beside a ladder's foot is fine for a snake";
    EXPECT_EQ(snake[45], Tint::Keep);
    const auto ladder = dragTint(true, others, start, end);
    EXPECT_EQ(ladder[61], Tint::Normal) << "beside a snake's head is fine for a ladder";
    EXPECT_EQ(ladder[20], Tint::Normal) << "a ladder may end on a snake's tail";
    SquareSet edge;
    // A ladder's foot may not stand on the first square, and this holds without help from the
    // other pieces; the empty second set means that no end marker is shown.
    edge.set(0);
    EXPECT_EQ(dragTint(true, others, edge, SquareSet{})[0], Tint::Red);
}

}  // namespace
}  // namespace rules::snakes
