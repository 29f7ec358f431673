#pragma once
// The scene that carries a match: once it is on screen it asks the host for the banner.
#include <memory>

#include "engine/core/scene.h"

namespace match {

class MatchScene : public engine::Scene {
  public:
    static std::shared_ptr<MatchScene> create() { return make<MatchScene>(); }
    /// A scene whose only child is a new match layer `Match` built for `playMode`.
    template <class Match>
    static std::shared_ptr<MatchScene> with(int playMode) {
        auto scene = create();
        scene->addChild(engine::Node::make<Match>(playMode));
        return scene;
    }
    void onEnterTransitionDidFinish() override;
};

}  // namespace match
