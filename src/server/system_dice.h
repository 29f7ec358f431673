#pragma once
// Dice drawn from the operating system, so that no seed can be learnt from earlier rolls.
#include <random>

#include "rules/random.h"

namespace server {

class SystemDice final : public rules::Rng {
  public:
    int between(int lo, int hi) override {
        if (hi <= lo) return lo;
        return std::uniform_int_distribution<int>(lo, hi)(device());
    }

  private:
    // One source for every room: the server runs on one thread.
    static std::random_device& device() {
        static std::random_device source;
        return source;
    }
};

}  // namespace server
