/*
 * Wraps the C library's generator; a seed given to fixRandomSeed() is remembered, so each later
 * reseeding restarts that sequence instead of using the clock's milliseconds.
 */
#include "services/random.h"

#include <sys/time.h>

#include <cstdlib>
#include <optional>

namespace {
std::optional<unsigned> fixedSeed;
}

void seedRandomFromTimeOfDay() {
    if (fixedSeed) {
        std::srand(*fixedSeed);
        return;
    }
    timeval now{};
    gettimeofday(&now, nullptr);
    std::srand(static_cast<unsigned>(now.tv_sec * 1000 + now.tv_usec / 1000));
}

void fixRandomSeed(unsigned seed) {
    fixedSeed = seed;
    std::srand(seed);
}

int drawRandom() {
    return std::rand();
}
