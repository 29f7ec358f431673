#pragma once
// Where the rules get their random draws: passed in by the caller, so that the offline match, the
// online match and the game server draw through the same functions, and a game replays from its seed.
#include <cstdint>

namespace rules {

class Rng {
  public:
    virtual ~Rng() = default;
    /// A whole number from `lo` to `hi`, both included; `lo` when `hi` is below it.
    virtual int between(int lo, int hi) = 0;
};

/// A small generator (splitmix64) whose draws depend on nothing but the seed: the same seed gives the same
/// game on every platform and compiler, which the library distributions do not promise.
class SeededRng final : public Rng {
  public:
    explicit SeededRng(std::uint64_t seed) : state_(seed) {}
    int between(int lo, int hi) override;
    std::uint64_t next();

  private:
    std::uint64_t state_;
};

}  // namespace rules
