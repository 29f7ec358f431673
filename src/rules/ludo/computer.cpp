/*
 * Picks a computer seat's token by ranked preferences, without changing the game. The level
 * selects an order, and pick returns the first movable token that meets the earliest preference
 * any of them meets. Each order ends in First, which accepts every token, so a waiting match gets
 * a choice as long as its movable mask holds a token.
 */
#include "rules/ludo/computer.h"

#include <array>

namespace rules::ludo {
namespace {

enum class Preference { Yard, Capture, SafeLanding, LeaveDanger, First };

// The target of a candidate is its tag plus the roll, without regard to its path: a yard token counts
// as -1 plus the roll and a column token as its tag past 100. Squares are compared modulo the ring.
int target(const Game& game, TokenIndex token) {
    // On a four-seat board a token on square 50 with a roll of 4 gives 54, which the callers
    // reduce to 54 % 52 = 2.
    return game.table.at(game.current, token).tag() + game.dice;
}

bool safeTag(const Game& game, int tag) {
    if (tag < 0) return false;
    const int square = tag % game.board().ringSize();
    return game.board().isSafe(square);
}

bool prefers(const Game& game, Preference preference, TokenIndex token) {
    switch (preference) {
        case Preference::Yard:
            return game.table.at(game.current, token).inYard();
        case Preference::Capture:
            return canCaptureAt(game, target(game, token));
        case Preference::SafeLanding:
            return safeTag(game, target(game, token));
        case Preference::LeaveDanger:
            // Yard tokens would pass this test too, but both orders that use it try Yard earlier,
            // so a movable one has already been chosen.
            return !safeTag(game, game.table.at(game.current, token).tag());
        case Preference::First:
            return true;
    }
    return false;
}

template <std::size_t N>
std::optional<TokenIndex> pick(const Game& game, const std::array<Preference, N>& order) {
    // Preferences form the outer loop, so token 3 meeting an earlier one beats token 0 meeting a
    // later one.
    for (const Preference preference : order) {
        for (int t = 0; t < kTokens; ++t) {
            const TokenIndex token{t};
            if (game.movable.has(token) && prefers(game, preference, token)) return token;
        }
    }
    return std::nullopt;
}

}  // namespace

bool canCaptureAt(const Game& game, int target) {
    if (target < 0) return false;
    const int square = target % game.board().ringSize();
    if (game.board().isSafe(square)) return false;
    for (int q = 0; q < game.board().seats(); ++q) {
        if (q == game.current.value) continue;
        for (int t = 0; t < kTokens; ++t) {
            const TokenPos pos = game.table.at(LocalSeat{q}, TokenIndex{t});
            if (pos.onRing() && pos.square() == square) return true;
        }
    }
    return false;
}

std::optional<TokenIndex> computerChoice(const Game& game, Difficulty level) {
    if (game.phase != Phase::Choose) return std::nullopt;
    using P = Preference;
    switch (level) {
        case Difficulty::Easy:
            return pick(game, std::array{P::Yard, P::First});
        case Difficulty::Medium:
            return pick(game, std::array{P::Yard, P::Capture, P::SafeLanding, P::LeaveDanger, P::First});
        case Difficulty::Hard:
            // Differs from Medium only in its first two entries: when one token can leave the yard
            // and another can capture, Medium brings the first in and Hard captures.
            return pick(game, std::array{P::Capture, P::Yard, P::SafeLanding, P::LeaveDanger, P::First});
    }
    return std::nullopt;
}

}  // namespace rules::ludo
