/*
 * Judges pieces by one set of pairwise rules, at three scales: mayPlace tests a single piece
 * against others, dragTint works out colours from the squares under a dragged piece's two markers,
 * and checkBoard puts a whole stored list through range, count and placement tests. A change to a
 * pairwise rule has to be carried into dragTint by hand, because it spells the clashes out again
 * per square.
 */
#include "rules/snakes/placement.h"

#include <algorithm>
#include <initializer_list>

namespace rules::snakes {
namespace {

// Beside means next in number, not next on the board: 9 and 10 are neighbours, while 5 and 14,
// which lie one above the other, are not.
bool neighbours(int a, int b) {
    return a == b + 1 || a == b - 1;
}

// The tail is compared with other snakes only, so it may rest on a ladder's foot: a snake from 40
// to 12 and a ladder from 12 to 30 can stand together, and a token rides both.
bool snakeRefused(const Piece& s, const Piece& j) {
    return s.start == j.start || s.start == j.end || (j.isSnake() && (s.end == j.start || s.end == j.end)) ||
           (j.isSnake() && neighbours(s.start, j.start));
}

// The top is compared with the start of every piece, which keeps a ladder from leading into
// another ride.
bool ladderRefused(const Piece& s, const Piece& j) {
    return s.start == j.start || s.end == j.start || (j.isLadder() && (s.start == j.end || s.end == j.end)) ||
           (j.isLadder() && neighbours(s.start, j.start));
}

void tint(std::array<Tint, kSquares>& tints, int square, bool red) {
    if (square < 0 || square >= kSquares) return;
    tints[static_cast<std::size_t>(square)] = red ? Tint::Red : Tint::Normal;
}

// The range test comes first because bitset::test throws on a position outside the set, and the
// squares beside 0 and 99 give -1 and 100.
bool held(const SquareSet& set, int square) {
    return square >= 0 && square < kSquares && set.test(static_cast<std::size_t>(square));
}

}  // namespace

bool mayPlace(const Piece& piece, std::span<const Piece> others) {
    if (piece.start == piece.end) return false;
    if (piece.isSnake() ? piece.start == kGoal || piece.end == 0 : piece.end == kGoal || piece.start == 0) {
        return false;
    }
    return std::ranges::none_of(others, [&](const Piece& other) {
        return piece.isSnake() ? snakeRefused(piece, other) : ladderRefused(piece, other);
    });
}

PieceCount checkPieceCounts(int snakes, int ladders) {
    const bool fewSnakes = snakes < kMinPiecesOfKind;
    const bool fewLadders = ladders < kMinPiecesOfKind;
    const bool manySnakes = snakes > kMaxPiecesOfKind;
    const bool manyLadders = ladders > kMaxPiecesOfKind;
    // Too few outranks too many: 2 snakes with 11 ladders reports TooFewSnakes.
    if (fewSnakes && fewLadders) return PieceCount::BothTooFew;
    if (fewSnakes) return PieceCount::TooFewSnakes;
    if (fewLadders) return PieceCount::TooFewLadders;
    if (manySnakes && manyLadders) return PieceCount::BothTooMany;
    if (manyLadders) return PieceCount::TooManyLadders;
    if (manySnakes) return PieceCount::TooManySnakes;
    return PieceCount::Ok;
}

std::array<Tint, kSquares> dragTint(bool ladder, std::span<const Piece> others, const SquareSet& startHeld,
                                    const SquareSet& endHeld) {
    std::array<Tint, kSquares> tints{};
    for (const int edge : {kGoal, 0}) tint(tints, edge, held(startHeld, edge) || held(endHeld, edge));
    for (const Piece& j : others) {
        const bool kin = ladder ? j.isLadder() : j.isSnake();
        if (ladder) {
            tint(tints, j.start, held(startHeld, j.start) || held(endHeld, j.start));
            // The end of a snake never turns red for a dragged ladder, but it is still set to
            // Normal.
            tint(tints, j.end, kin && (held(startHeld, j.end) || held(endHeld, j.end)));
        } else {
            tint(tints, j.start, held(startHeld, j.start) || (kin && held(endHeld, j.start)));
            tint(tints, j.end, held(startHeld, j.end) || (kin && held(endHeld, j.end)));
        }
        for (const int beside : {j.start + 1, j.start - 1}) {
            tint(tints, beside, kin && held(startHeld, beside));
        }
    }
    return tints;
}

BoardCheck checkBoard(std::span<const Piece> pieces) {
    if (pieces.size() > static_cast<std::size_t>(kMaxPieces)) return {BoardProblem::TooManyPieces, -1};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        const int at = static_cast<int>(i);
        // Numbers and squares are tested over the whole list before the board is built, so the
        // counts below rest on pieces in range.
        if (p.number < 1 || p.number > kPieceKinds) return {BoardProblem::PieceNumber, at};
        if (p.start < 0 || p.start >= kSquares || p.end < 0 || p.end >= kSquares) {
            return {BoardProblem::Square, at};
        }
    }
    const Board board = Board::fromPieces(pieces);
    if (checkPieceCounts(board.snakeCount(), board.ladderCount()) != PieceCount::Ok) {
        return {BoardProblem::Counts, -1};
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // The piece itself has to be left out, since it shares its start with itself and would
        // always be refused.
        SmallList<Piece, kMaxPieces> others;
        for (std::size_t j = 0; j < pieces.size(); ++j) {
            if (j != i) others.push_back(pieces[j]);
        }
        if (!mayPlace(pieces[i], {others.begin(), others.size()})) {
            return {BoardProblem::Placement, static_cast<int>(i)};
        }
    }
    return {};
}

Board boardOrStandard(std::span<const Piece> pieces) {
    // One fault anywhere drops the whole stored list; it is not repaired piece by piece.
    return checkBoard(pieces).ok() ? Board::fromPieces(pieces) : Board::standard();
}

}  // namespace rules::snakes
