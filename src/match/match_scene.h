#pragma once
// The scene that carries a match: once it is on screen it asks the host for the banner.
#include <memory>

#include "engine/core/scene.h"

namespace match {

class MatchScene : public engine::Scene {
  public:
    static std::shared_ptr<MatchScene> create() { return make<MatchScene>(); }
    void onEnterTransitionDidFinish() override;
};

}  // namespace match
