// Whole Snakes & Ladders matches from seeds, with the invariants checked after every roll.
#include <gtest/gtest.h>

#include <vector>

#include "rules/snakes/game.h"
#include "rules/snakes/placement.h"

namespace rules::snakes {
namespace {

// Compares the game before and after one roll. The assertions leave just this function when they
// fail, so the caller has to ask for a fatal failure itself.
void expectSound(const Game& before, const Game& game) {
    for (int s = 0; s < kSeats; ++s) {
        const LocalSeat seat{s};
        const Square square = game.token(seat);
        ASSERT_TRUE(Square::fromTag(square.tag()));
        if (!game.inPlay(seat)) {
            ASSERT_FALSE(square.onBoard());
        }
        if (game.hasFinished(seat)) {
            ASSERT_EQ(square, Square::at(kGoal));
        }
        // Compares with the earlier game, because a finished token that moved and came back to the
        // goal in a later roll would pass the check above.
        if (before.hasFinished(seat)) {
            ASSERT_EQ(before.token(seat), square) << "a finished seat moved";
        }
        if (before.token(seat).onBoard()) {
            ASSERT_TRUE(square.onBoard()) << "a token left the board";
        }
    }
    // A seat may be ranked once; a repeat would also upset the count at the end of the match.
    for (std::size_t i = 0; i < game.ranking.size(); ++i) {
        for (std::size_t j = i + 1; j < game.ranking.size(); ++j) ASSERT_NE(game.ranking[i], game.ranking[j]);
    }
    if (game.phase == Phase::Roll) {
        ASSERT_FALSE(game.hasFinished(game.current));
    }
}

// Plays 160 matches: two boards, four seatings and twenty seeds each. The seatings include empty
// seats between players and a match of CPU seats alone.
TEST(SnakesGames, SeededMatchesPlayToTheEnd) {
    const std::vector<Piece> custom{{1, 60, 20}, {2, 70, 30}, {3, 80, 40}, {4, 97, 10},
                                    {7, 5, 25},  {8, 20, 44}, {9, 15, 45}, {10, 50, 90}};
    // The custom board has to pass the placement rules first, so that a later failure points to
    // the game and not to the pieces.
    ASSERT_TRUE(checkBoard(custom).ok());
    const auto H = SeatType::Human;
    const auto C = SeatType::CPU;
    const auto E = SeatType::Empty;
    const std::vector<std::array<SeatType, kSeats>> seatings{
        {H, C, C, C}, {H, E, C, E}, {H, H, H, E}, {C, C, C, C}};
    for (const Board& board : {Board::standard(), Board::fromPieces(custom)}) {
        for (const auto& kinds : seatings) {
            for (std::uint64_t seed = 1; seed <= 20; ++seed) {
                SCOPED_TRACE(::testing::Message() << "seed " << seed);
                SeededRng rng(seed);
                Game game = newGame(MatchSetup{kinds, board});
                int rolls = 0;
                std::array<int, kSeats> misses{};  // rolls in a row that left a token off the board
                // The cap turns a match that cannot end into a failure at the phase check below
                // instead of a hang.
                while (game.phase == Phase::Roll && rolls < 20000) {
                    // A copy is needed, since game is overwritten before expectSound compares the
                    // two.
                    const Game before = game;
                    auto rolled = roll(game, rng);
                    ASSERT_TRUE(rolled);
                    // Counted per seat, for the seat that made this roll, because turns of other
                    // seats come in between.
                    int& missed = misses[static_cast<std::size_t>(before.current.value)];
                    // Entering sets the count back to 0. Five misses in a row are allowed; the
                    // sixth makes the count 6 and fails.
                    missed = rolled->record.move.to.onBoard() ? 0 : missed + 1;
                    ASSERT_LT(missed, 6) << "a token missed its entry six times in a row";
                    game = rolled->game;
                    ++rolls;
                    expectSound(before, game);
                    if (::testing::Test::HasFatalFailure()) return;
                }
                ASSERT_EQ(game.phase, Phase::Over);
                // Every seat in play must be ranked at the end, including the one left over: a
                // match of one human and one CPU ends with two entries.
                int inPlay = 0;
                for (int s = 0; s < kSeats; ++s) inPlay += game.inPlay(LocalSeat{s}) ? 1 : 0;
                EXPECT_EQ(static_cast<int>(game.ranking.size()), inPlay);
            }
        }
    }
}

}  // namespace
}  // namespace rules::snakes
