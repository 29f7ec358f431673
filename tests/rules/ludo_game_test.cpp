// Whole matches played by the computer from seeds, with the invariants checked after every step.
#include <gtest/gtest.h>

#include <vector>

#include "ludo_fixture.h"
#include "rules/ludo/computer.h"

namespace rules::ludo {
namespace {

// Bounds a match that never finishes; the loop stops here and expectEnded reports the phase.
constexpr int kStepLimit = 40000;

// Keeps the moves next to the final position, so that a replay from the same seed can be compared
// with it.
struct Played {
    Game game;
    std::vector<Move> moves;
    int steps = 0;
};

/// Plays a match to its end, checking every position on the way.
Played playOut(const MatchSetup& setup, std::uint64_t seed, Difficulty level) {
    SeededRng rng(seed);
    Played out{newGame(setup), {}, 0};
    // A reference, so assigning the next position to `game` also updates the result that is
    // returned.
    Game& game = out.game;
    fixture::expectSound(game);
    std::array<int, kMaxSeats> misses{};  // rolls in a row that left a waiting seat in its yard
    std::array<int, kMaxSeats> lastFace{};
    while (game.phase != Phase::Over && out.steps < kStepLimit) {
        ++out.steps;
        const Game before = game;
        if (game.phase == Phase::Roll) {
            // The seat and its waiting state are taken before the roll, because the position that
            // comes back may already be another seat's turn.
            const auto seat = static_cast<std::size_t>(game.current.value);
            const bool waiting = game.table.allInYard(game.current);
            auto step = roll(game, rng);
            EXPECT_TRUE(step);
            // ASSERT can't be used in a function that returns a value, so a failed step is
            // recorded by EXPECT and the loop is left by hand.
            if (!step) break;
            const int face = step->record.value;
            // Counts misses in a row per seat: five misses and then a releasing face give 1, 2, 3,
            // 4, 5, 0. A seat with a token out of the yard is reset as well.
            misses[seat] = waiting && !game.switches.releases(face) ? misses[seat] + 1 : 0;
            EXPECT_LT(misses[seat], 6) << "a waiting seat missed six times in a row";
            // Faces are kept per seat, since other seats roll in between. The starting 0 lets a
            // first 6 pass.
            EXPECT_FALSE(face == 6 && lastFace[seat] == 6) << "a 6 followed a 6";
            lastFace[seat] = face;
            game = step->game;
            // The face isn't stored: a replay draws it again from the seed.
            out.moves.push_back(Move::roll());
        } else {
            const auto token = computerChoice(game, level);
            EXPECT_TRUE(token);
            if (!token) break;
            auto step = choose(game, *token);
            EXPECT_TRUE(step);
            if (!step) break;
            game = step->game;
            out.moves.push_back(Move::choice(*token));
        }
        fixture::expectSound(game);
        // A fatal failure in expectSound returned only from that function; without this check the
        // broken match would play on.
        if (::testing::Test::HasFatalFailure()) break;
        for (int s = 0; s < kMaxSeats; ++s) {
            // Looks at the position before the step, so the very move that brings a seat's last
            // token home is allowed.
            if (before.hasFinished(LocalSeat{s})) {
                EXPECT_EQ(before.table.tokens[static_cast<std::size_t>(s)],
                          game.table.tokens[static_cast<std::size_t>(s)])
                    << "a finished seat moved";
            }
        }
    }
    return out;
}

void expectEnded(const Played& played) {
    const Game& game = played.game;
    ASSERT_EQ(game.phase, Phase::Over) << "no end after " << played.steps << " steps";
    int inPlay = 0;
    for (int s = 0; s < kMaxSeats; ++s) inPlay += game.inPlay(LocalSeat{s}) ? 1 : 0;
    // The ranking must hold every seat in play at the end, the last one included, not just the
    // winners.
    EXPECT_EQ(static_cast<int>(game.ranking.size()), inPlay);
}

// Three boards, three modes, three levels and three seeds make 81 matches.
TEST(LudoGames, EveryModeBoardAndLevelPlaysToTheEnd) {
    for (const int seats : {4, 5, 6}) {
        for (const RuleMode mode : {RuleMode::Classic, RuleMode::Quick, RuleMode::Arrow}) {
            for (const Difficulty level : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
                for (std::uint64_t seed = 1; seed <= 3; ++seed) {
                    SCOPED_TRACE(::testing::Message()
                                 << seats << " seats, mode " << static_cast<int>(mode) << ", level "
                                 << static_cast<int>(level) << ", seed " << seed);
                    const MatchSetup setup{seats, fixture::allComputers(), mode, {}};
                    expectEnded(playOut(setup, seed, level));
                }
            }
        }
    }
}

// The seat marked Human is also moved by computerChoice, since playOut doesn't look at seat types.
// What is tested is that the empty seats are passed over.
TEST(LudoGames, TwoAndThreePlayersOnTheFourSeatBoard) {
    const std::vector<std::array<SeatType, kMaxSeats>> seatings{
        {SeatType::Human, SeatType::Empty, SeatType::CPU, SeatType::Empty},
        {SeatType::CPU, SeatType::CPU, SeatType::CPU, SeatType::Empty},
    };
    for (const auto& kinds : seatings) {
        for (std::uint64_t seed = 10; seed < 14; ++seed) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed);
            expectEnded(playOut(MatchSetup{4, kinds, RuleMode::Quick, {}}, seed, Difficulty::Medium));
        }
    }
}

// No setting of the switches stalls a match: every combination of them, with two release values.
TEST(LudoGames, EverySettingOfTheSwitchesEnds) {
    // Seven switches, one bit each, give 2^7 = 128 settings. For example, bits = 5 is 1 + 4 and
    // turns on sixRollsAgain and tripleRollPenalty alone.
    for (int bits = 0; bits < 128; ++bits) {
        for (const int release : {6, 2}) {
            Switches sw;
            sw.sixRollsAgain = ((bits & 1) != 0);
            sw.sixReleases = ((bits & 2) != 0);
            sw.tripleRollPenalty = ((bits & 4) != 0);
            sw.tripleSameTokenPenalty = ((bits & 8) != 0);
            sw.thirdSixReleases = ((bits & 16) != 0);
            sw.captureRollsAgain = ((bits & 32) != 0);
            sw.homeRollsAgain = ((bits & 64) != 0);
            sw.releaseValue = release;
            SCOPED_TRACE(::testing::Message() << "switches " << bits << ", release " << release);
            // Spreads the three modes over the settings instead of multiplying the runs: 5 % 3
            // picks the mode with value 2.
            const auto mode = static_cast<RuleMode>(bits % 3);
            expectEnded(playOut(MatchSetup{4, fixture::allComputers(), mode, sw},
                                static_cast<std::uint64_t>(bits), Difficulty::Hard));
        }
    }
}

TEST(LudoGames, ReplayFromSeedAndMovesGivesTheSameMatch) {
    const MatchSetup setup{5, fixture::allComputers(), RuleMode::Arrow, {}};
    const Played played = playOut(setup, 99, Difficulty::Hard);
    const auto again = replay(setup, 99, played.moves);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, played.game);
    // With another seed the dice differ, so the recorded moves either stop fitting and the replay
    // gives nothing, or they lead to a different position. Both outcomes count.
    const auto other = replay(setup, 100, played.moves);
    EXPECT_TRUE(!other || !(*other == played.game));
}

}  // namespace
}  // namespace rules::ludo
