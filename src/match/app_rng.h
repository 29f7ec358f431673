#pragma once
// The rules draw through the app's one random source, so a seeded run of the app repeats its matches.
#include "rules/random.h"
#include "services/game_utils.h"

namespace match {

class AppRng final : public rules::Rng {
  public:
    int between(int lo, int hi) override { return hi < lo ? lo : GameUtils::get()->getRand(lo, hi); }
};

}  // namespace match
