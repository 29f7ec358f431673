#pragma once
// The Ludo board as the rules see it: a ring of 13 squares to a seat, each seat's start, entry and
// home column, the safe squares and the squares of the Arrow mode.
#include <bit>
#include <cstdint>
#include <optional>

#include "rules/types.h"

namespace rules::ludo {

inline constexpr int kTokens = 4;
inline constexpr int kSquaresPerSeat = 13;
inline constexpr int kColumnLength = 5;  ///< home-column squares before home itself

/// Squares count in the direction of play; seat p's arm begins at its start square 13p.
class Board {
  public:
    constexpr Board() = default;
    /// A board of 4, 5 or 6 seats; any other count gives 4.
    static constexpr Board withSeats(int seats) { return Board(seats == 5 || seats == 6 ? seats : 4); }

    constexpr int seats() const { return seats_; }
    constexpr int ringSize() const { return kSquaresPerSeat * seats_; }
    constexpr bool hasSeat(LocalSeat seat) const { return seat.value >= 0 && seat.value < seats_; }

    /// A token leaving seat p's yard is put here.
    constexpr int startSquare(LocalSeat seat) const { return kSquaresPerSeat * seat.value; }
    /// The step after this square leads into seat p's home column.
    constexpr int entrySquare(LocalSeat seat) const { return wrap(startSquare(seat) - 2); }
    /// Arrow mode: a token of seat p that ends here goes straight into its home column.
    constexpr int shortcutSquare(LocalSeat seat) const { return wrap(startSquare(seat) - 4); }

    /// Ring squares are reduced onto the ring first, so tags past the ring can be asked too.
    constexpr bool isStart(int square) const { return inRing(square) % kSquaresPerSeat == 0; }
    constexpr bool isStar(int square) const { return inRing(square) % kSquaresPerSeat == 8; }
    constexpr bool isSafe(int square) const { return isStart(square) || isStar(square); }
    /// Arrow mode: a token that ends here goes on one square.
    constexpr bool isForwardArrow(int square) const { return inRing(square) % kSquaresPerSeat == 4; }

    /// Steps from the start square to home: 56, 69 or 82.
    constexpr int stepsToHome() const { return ringSize() - 2 + kColumnLength + 1; }

    constexpr int wrap(int square) const { return ((square % ringSize()) + ringSize()) % ringSize(); }

    friend constexpr bool operator==(Board, Board) = default;

  private:
    constexpr explicit Board(int seats) : seats_(seats) {}
    constexpr int inRing(int square) const { return square < 0 ? -1 : square % ringSize(); }
    int seats_ = 4;
};

/// Where a token stands, held as the number that a token's picture carries as its tag and that the game
/// server sends: -1 in the yard, 0 .. 13n-1 on the ring, 100 .. 104 in its home column, 105 home.
class TokenPos {
  public:
    static constexpr int kColumnTag = 100;
    static constexpr int kHomeTag = 105;

    constexpr TokenPos() = default;
    static constexpr TokenPos yard() { return TokenPos(-1); }
    static constexpr TokenPos ring(int square) { return TokenPos(square); }
    static constexpr TokenPos column(int step) { return TokenPos(kColumnTag + step); }
    static constexpr TokenPos home() { return TokenPos(kHomeTag); }
    /// Nothing for a tag that names no place on `board`.
    static constexpr std::optional<TokenPos> fromTag(int tag, Board board) {
        if (tag == -1 || (tag >= 0 && tag < board.ringSize()) || (tag >= kColumnTag && tag <= kHomeTag)) {
            return TokenPos(tag);
        }
        return std::nullopt;
    }

    constexpr int tag() const { return tag_; }
    constexpr bool inYard() const { return tag_ < 0; }
    constexpr bool onRing() const { return tag_ >= 0 && tag_ < kColumnTag; }
    constexpr bool inColumn() const { return tag_ >= kColumnTag && tag_ < kHomeTag; }
    constexpr bool atHome() const { return tag_ == kHomeTag; }
    /// In the home column or home: out of reach of captures for good.
    constexpr bool pastEntry() const { return tag_ >= kColumnTag; }

    constexpr int square() const { return tag_; }
    constexpr int columnStep() const { return tag_ - kColumnTag; }

    friend constexpr auto operator<=>(TokenPos, TokenPos) = default;

  private:
    constexpr explicit TokenPos(int tag) : tag_(static_cast<std::int8_t>(tag)) {}
    std::int8_t tag_ = -1;  // every tag fits: -1 .. 105
};

/// A set of one seat's tokens, one bit per token.
class TokenMask {
  public:
    constexpr TokenMask() = default;
    constexpr explicit TokenMask(std::uint8_t bits) : bits_(bits) {}
    constexpr bool has(TokenIndex t) const {
        return t.value >= 0 && t.value < kTokens && ((bits_ >> t.value) & 1u) != 0;
    }
    constexpr void add(TokenIndex t) { bits_ = static_cast<std::uint8_t>(bits_ | (1u << t.value)); }
    constexpr int count() const { return std::popcount(bits_); }
    /// The lowest token in the mask; token 0 for an empty mask.
    constexpr TokenIndex first() const { return TokenIndex{bits_ == 0 ? 0 : std::countr_zero(bits_)}; }
    constexpr std::uint8_t bits() const { return bits_; }
    friend constexpr bool operator==(TokenMask, TokenMask) = default;

  private:
    std::uint8_t bits_ = 0;
};

}  // namespace rules::ludo
