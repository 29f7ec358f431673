#pragma once
// A Snakes & Ladders board: the hundred squares and the snakes and ladders placed on them.
#include <cstdint>
#include <optional>
#include <span>

#include "rules/small_list.h"

namespace rules::snakes {

inline constexpr int kSquares = 100;
inline constexpr int kGoal = kSquares - 1;  ///< shown as "Win"
inline constexpr int kPieceKinds = 10;      ///< piece numbers 1 to 6 are snakes, 7 to 10 ladders
inline constexpr int kMaxPieces = 20;

/// Where a token stands: square 0 to 99, or off the board before it has entered. Held as the number a
/// token's picture carries as its tag and the game server sends: -1 off the board.
class Square {
  public:
    constexpr Square() = default;
    static constexpr Square offBoard() { return {}; }
    /// `index` is 0 to 99.
    static constexpr Square at(int index) { return Square(index); }
    /// Nothing for a tag outside -1 .. 99.
    static constexpr std::optional<Square> fromTag(int tag) {
        if (tag < -1 || tag >= kSquares) return std::nullopt;
        return Square(tag);
    }

    constexpr int tag() const { return index_; }
    constexpr int index() const { return index_; }
    constexpr bool onBoard() const { return index_ >= 0; }
    friend constexpr auto operator<=>(Square, Square) = default;

  private:
    constexpr explicit Square(int index) : index_(static_cast<std::int8_t>(index)) {}
    std::int8_t index_ = -1;
};

/// One snake or ladder: a token that ends its move on `start` is carried to `end`.
struct Piece {
    int number = 1;  ///< picks the picture, its offsets and, for a snake, its slide path
    int start = 0;   ///< a snake's head, a ladder's foot
    int end = 0;     ///< a snake's tail, a ladder's top

    constexpr bool isLadder() const { return number > 6; }
    constexpr bool isSnake() const { return !isLadder(); }
    friend constexpr bool operator==(const Piece&, const Piece&) = default;
};

/// One piece of a chain of pieces that a token rides in one move.
struct Link {
    int piece = 0;  ///< index into the board's pieces
    int from = 0;
    int to = 0;
    bool ladder = false;
    friend constexpr bool operator==(const Link&, const Link&) = default;
};

struct Chain {
    SmallList<Link, kMaxPieces> links;
    bool loops = false;  ///< the chain came back to a piece it had ridden; it stops there
    friend constexpr bool operator==(const Chain&, const Chain&) = default;
};

class Board {
  public:
    constexpr Board() = default;
    /// The board of the default game: seven snakes and six ladders.
    static Board standard();
    /// Any list of pieces, unchecked; beyond twenty the rest are left out. Stored boards go through
    /// `boardOrStandard` instead.
    static Board fromPieces(std::span<const Piece> pieces);

    std::span<const Piece> pieces() const& { return {pieces_.begin(), pieces_.size()}; }
    /// The span would outlive a temporary board.
    std::span<const Piece> pieces() const&& = delete;
    int snakeCount() const;
    int ladderCount() const;

    /// The first ladder in list order whose foot is `square`.
    std::optional<int> ladderAt(int square) const;
    /// The first snake in list order whose head is `square`.
    std::optional<int> snakeAt(int square) const;

    /// The pieces a token rides after a move that ended on `square`: a ladder there, else a snake;
    /// from a ladder's top on only a snake may follow, from a snake's tail only a ladder.
    Chain chainFrom(int square) const;

    friend bool operator==(const Board&, const Board&) = default;

  private:
    SmallList<Piece, kMaxPieces> pieces_;
};

}  // namespace rules::snakes
