#pragma once
// Where every token of a Ludo match stands, and what a move of one token does there. This much is shared
// by the offline turn, the game server and the online match, which shows the server's moves with it.
#include <array>
#include <cstdint>

#include "rules/ludo/board.h"
#include "rules/seats.h"
#include "rules/small_list.h"

namespace rules::ludo {

struct Table {
    Board board;
    RuleMode mode = RuleMode::Classic;
    std::array<std::array<TokenPos, kTokens>, kMaxSeats> tokens{};  ///< all in the yard at first
    std::array<bool, kMaxSeats> hasCaptured{};  ///< the Quick mode opens a seat's home column at its first

    constexpr TokenPos at(LocalSeat seat, TokenIndex token) const {
        return tokens[static_cast<std::size_t>(seat.value)][static_cast<std::size_t>(token.value)];
    }
    constexpr TokenPos& at(LocalSeat seat, TokenIndex token) {
        return tokens[static_cast<std::size_t>(seat.value)][static_cast<std::size_t>(token.value)];
    }
    bool allInYard(LocalSeat seat) const;
    bool allHome(LocalSeat seat) const;

    friend constexpr bool operator==(const Table&, const Table&) = default;
};

enum class Arrow : std::uint8_t { None, Forward, Shortcut };

/// What one move did, in the order a scene shows it.
struct MoveRecord {
    LocalSeat seat;
    TokenIndex token;
    int dice = 0;
    TokenPos from;
    SmallList<TokenPos, 6> steps;  ///< one place per step; a token leaving its yard makes one step
    Arrow arrow = Arrow::None;     ///< after the steps, from steps.back() to `to`
    TokenPos to;
    bool leftYard = false;
    bool safeLanding = false;  ///< ended on a star, or on a start square reached along the ring
    /// By seat, the tokens captured on `to`; each walks back from there to its start square and its yard.
    std::array<TokenMask, kMaxSeats> captured{};
    bool firstCapture = false;  ///< the seat's first capture of the match
    bool reachedHome = false;
    bool allHomeAtOnce = false;  ///< Quick mode: the token home took the seat's other tokens with it

    int captureCount() const;
    /// The move earns another roll by itself (the die and the finish decide the rest).
    bool earnsRoll(bool captureRollsAgain, bool homeRollsAgain) const {
        return arrow != Arrow::None || (captureRollsAgain && captureCount() > 0) ||
               (homeRollsAgain && reachedHome);
    }
    friend constexpr bool operator==(const MoveRecord&, const MoveRecord&) = default;
};

struct Moved {
    Table table;
    MoveRecord record;
};

/// Moves `token` of `seat` by `dice` whether or not the turn would allow it: a yard token goes to its
/// start square, a ring token walks on (into its home column from its entry square, except in the Quick
/// mode before the seat's first capture), a column token walks on and stops at home. Arrows, captures
/// and the Quick mode's home arrival follow. A die outside 1 to 6 moves nothing. The caller has checked
/// the seat and token numbers.
Moved moveToken(const Table& table, LocalSeat seat, TokenIndex token, int dice);
/// The same on `table` itself, writing what happened into `record`.
void moveTokenOn(Table& table, MoveRecord& record, LocalSeat seat, TokenIndex token, int dice);

}  // namespace rules::ludo
