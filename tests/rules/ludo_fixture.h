/*
 * Sets up a match from a short list of tokens and checks a position against the rules that must
 * hold between steps. Tests start from gameAt, which begins a new game and overwrites places and
 * turn, and read results back with tagOf. expectSound uses fatal assertions that leave just the
 * function itself, so a caller that plays on must look for a fatal failure.
 */
#pragma once
// Building Ludo positions for tests, and the invariants every position of a played match keeps.
#include <gtest/gtest.h>

#include <initializer_list>

#include "rules/ludo/game.h"

namespace rules::ludo::fixture {

struct Placed {
    int seat;
    int token;
    int tag;
};

inline void place(Table& table, std::initializer_list<Placed> tokens) {
    for (const Placed& p : tokens) {
        // The tag must exist on this table's board, since the result is dereferenced unchecked: 52
        // is a ring square with six seats but nothing with four.
        table.at(LocalSeat{p.seat}, TokenIndex{p.token}) = *TokenPos::fromTag(p.tag, table.board);
    }
}

inline std::array<SeatType, kMaxSeats> allComputers() {
    // Fills every entry, including those beyond the seats of a smaller board.
    std::array<SeatType, kMaxSeats> kinds{};
    kinds.fill(SeatType::CPU);
    return kinds;
}

/// A match at seat `current`'s roll, with the tokens placed as given and every other token in its yard.
template <class Tokens = std::initializer_list<Placed>>
inline Game gameAt(int seats, int current, const Tokens& tokens, Switches switches = {},
                   RuleMode mode = RuleMode::Classic) {
    MatchSetup setup{seats, allComputers(), mode, switches};
    Game game = newGame(setup);
    for (const Placed& p : tokens) place(game.table, {p});
    // Changes the turn alone; the phase stays as newGame left it.
    game.current = LocalSeat{current};
    return game;
}

inline int tagOf(const Game& game, int seat, int token) {
    return game.table.at(LocalSeat{seat}, TokenIndex{token}).tag();
}

/// Checks what must hold after every step of a match.
inline void expectSound(const Game& game) {
    const Board board = game.board();
    for (int s = 0; s < kMaxSeats; ++s) {
        const LocalSeat seat{s};
        for (int t = 0; t < kTokens; ++t) {
            const TokenPos pos = game.table.at(seat, TokenIndex{t});
            // Passing the tag through fromTag again proves that the position is valid for this
            // board size, not just in general.
            ASSERT_TRUE(TokenPos::fromTag(pos.tag(), board).has_value())
                << "seat " << s << " tag " << pos.tag();
            if (!game.inPlay(seat)) {
                ASSERT_TRUE(pos.inYard()) << "a seat that does not play moved";
            }
        }
        if (game.hasFinished(seat)) {
            ASSERT_TRUE(game.table.allHome(seat));
        }
    }
    // Sized for the largest ring, 6 * 13 = 78 squares. -1 marks a square that no seat has claimed.
    std::array<int, size_t{6} * kSquaresPerSeat> owner{};
    owner.fill(-1);
    for (int s = 0; s < board.seats(); ++s) {
        for (int t = 0; t < kTokens; ++t) {
            const TokenPos pos = game.table.at(LocalSeat{s}, TokenIndex{t});
            // Safe squares may hold tokens of several seats, so they're left out. Elsewhere a seat
            // may stack its own tokens, but two seats sharing a square would mean a missed
            // capture.
            if (!pos.onRing() || board.isSafe(pos.square())) continue;
            int& o = owner[static_cast<std::size_t>(pos.square())];
            ASSERT_TRUE(o == -1 || o == s)
                << "seats " << o << " and " << s << " share square " << pos.square();
            o = s;
        }
    }
    for (std::size_t i = 0; i < game.ranking.size(); ++i) {
        // Compares each pair once: a seat may be ranked a single time.
        for (std::size_t j = i + 1; j < game.ranking.size(); ++j) ASSERT_NE(game.ranking[i], game.ranking[j]);
    }
    // After the end `current` has no meaning to check.
    if (game.phase != Phase::Over) {
        ASSERT_TRUE(game.inPlay(game.current));
        ASSERT_FALSE(game.hasFinished(game.current)) << "a finished seat is on turn";
    }
}

}  // namespace rules::ludo::fixture
