#pragma once
// A running scene with one plain node at (10, 20), for driving actions frame by frame.
#include "../engine_fixture.h"
#include "engine/core/scene.h"

namespace engine::testing {

class ActionFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene_ = Node::make<Scene>();
        director().runWithScene(scene_);
        node_ = Node::make<Node>();
        node_->setPosition(10, 20);
        scene_->addChild(node_);
    }
    /// One frame of any length, through the director as the game runs it.
    void advance(double seconds) { director().step(seconds); }

    std::shared_ptr<Scene> scene_;
    NodePtr node_;
};

}  // namespace engine::testing
