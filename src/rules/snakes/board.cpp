/*
 * Holds the pieces of a board in list order and follows the ride that starts on a square. Pieces
 * are named by their index in that list, which the links of a chain carry too.
 */
#include "rules/snakes/board.h"

#include <array>

namespace rules::snakes {
namespace {

// Number, start, end: the first is a snake from 41 down to 17. No piece here ends where one of the
// other kind starts, so a ride on this board has one link.
constexpr std::array<Piece, 13> kStandard{{
    {1, 41, 17},
    {2, 95, 52},
    {3, 54, 3},
    {4, 83, 63},
    {5, 90, 31},
    {5, 98, 39},
    {6, 45, 6},
    {7, 8, 49},
    {8, 15, 72},
    {9, 57, 78},
    {9, 65, 84},
    {10, 23, 43},
    {10, 13, 33},
}};

}  // namespace

Board Board::standard() {
    return fromPieces(kStandard);
}

Board Board::fromPieces(std::span<const Piece> pieces) {
    Board board;
    for (const Piece& piece : pieces) board.pieces_.push_back(piece);
    return board;
}

int Board::snakeCount() const {
    int count = 0;
    for (const Piece& piece : pieces_) count += piece.isSnake() ? 1 : 0;
    return count;
}

int Board::ladderCount() const {
    return static_cast<int>(pieces_.size()) - snakeCount();
}

std::optional<int> Board::ladderAt(int square) const {
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        if (pieces_[i].isLadder() && pieces_[i].start == square) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::optional<int> Board::snakeAt(int square) const {
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        if (pieces_[i].isSnake() && pieces_[i].start == square) return static_cast<int>(i);
    }
    return std::nullopt;
}

Chain Board::chainFrom(int square) const {
    Chain chain;
    // One bit for each piece index; at most 20 pieces fit on a board, so 32 bits are enough.
    std::uint32_t ridden = 0;
    std::optional<int> next = ladderAt(square);
    if (!next) next = snakeAt(square);
    while (next) {
        const int index = *next;
        // Without this test a ladder from 8 to 49 and a snake from 49 to 8 would never end; here
        // they give two links and `loops`. As no piece is ridden twice, the links cannot outgrow
        // their list.
        if (((ridden >> index) & 1u) != 0u) {
            chain.loops = true;
            break;
        }
        ridden |= 1u << index;
        const Piece& piece = pieces_[static_cast<std::size_t>(index)];
        chain.links.push_back({index, piece.start, piece.end, piece.isLadder()});
        next = piece.isLadder() ? snakeAt(piece.end) : ladderAt(piece.end);
    }
    return chain;
}

}  // namespace rules::snakes
