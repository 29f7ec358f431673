// Whole matches played by the rules alone with computer players, one core: matches per second.
#include <benchmark/benchmark.h>

#include "rules/ludo/computer.h"
#include "rules/ludo/game.h"
#include "rules/snakes/game.h"

namespace {

using namespace rules;

// Plays one match until Phase::Over and returns the number of state changes it took, a roll and a
// choice counting as one step each.
int playLudo(const ludo::MatchSetup& setup, Difficulty level, Rng& rng) {
    ludo::Game game = ludo::newGame(setup);
    int steps = 0;
    while (game.phase != ludo::Phase::Over) {
        ++steps;
        if (game.phase == ludo::Phase::Roll) {
            game = ludo::roll(game, rng)->game;
        } else {
            // Reached in each phase that is neither Over nor Roll, and there computerChoice must
            // yield a choice, since its result is dereferenced.
            game = ludo::choose(game, *ludo::computerChoice(game, level))->game;
        }
    }
    return steps;
}

void LudoFourSeatClassic(benchmark::State& state) {
    const auto level = static_cast<Difficulty>(state.range(0));
    ludo::MatchSetup setup;
    setup.kinds.fill(SeatType::CPU);
    // Seeded once, outside the timed loop, so that successive matches draw on along one sequence
    // while the same number of iterations repeats the same matches.
    SeededRng rng(2024);
    std::int64_t steps = 0;
    for (auto _ : state) {
        const int played = playLudo(setup, level, rng);
        benchmark::DoNotOptimize(played);
        steps += played;
    }
    state.counters["games"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The mean length of a match: three matches of 200, 240 and 250 steps give 230.
    state.counters["steps/game"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
}
BENCHMARK(LudoFourSeatClassic)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void SnakesFourSeats(benchmark::State& state) {
    snakes::MatchSetup setup;
    setup.kinds.fill(SeatType::CPU);
    SeededRng rng(2024);
    for (auto _ : state) {
        snakes::Game game = snakes::newGame(setup);
        while (game.phase == snakes::Phase::Roll) game = snakes::roll(game, rng)->game;
        // Keeps the final state observable, so that the optimiser cannot drop the match that led
        // to it.
        benchmark::DoNotOptimize(game);
    }
    state.counters["games"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(SnakesFourSeats)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
