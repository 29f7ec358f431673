#pragma once
// What the tests of whole match scenes share, for both games: the whole app booted offscreen, the match
// layer on screen, a tap at a node's middle through the same path as the mouse, and time going by.
#include "../app/app_fixture.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"

namespace match::testing {

class SceneFixture : public AppFixture {
  protected:
    /// The running scene's match layer of type `Match`, or null.
    template <class Match>
    static Match* runningMatch() {
        for (const auto& child : engine::Director::instance().runningScene()->children()) {
            if (auto* match = dynamic_cast<Match*>(child.get())) return match;
        }
        return nullptr;
    }
    static void tap(const engine::Node& node) {
        const engine::Size s = node.contentSize();
        tapAt(node.convertToWorldSpace({s.width / 2, s.height / 2}));
    }
    static void tapAt(engine::Vec2 world) {
        auto& director = engine::Director::instance();
        director.touchBegan(world);
        director.touchEnded(world);
    }
    /// Frames of 1/30 s for `s` seconds.
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 30); ++i) app_->runtime().frame(1.0 / 30, false);
    }
};

}  // namespace match::testing
