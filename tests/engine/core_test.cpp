/*
 * Tests the scene graph through a live director: placement, timers, scene changes, key listeners
 * and touches. Most tests attach nodes to a scene, run it, step frames and count what the
 * callbacks did. Several callbacks remove or replace the very nodes that are running them, so the
 * tests keep a weak pointer or a counter to show when objects go and that nothing runs afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine_fixture.h"

namespace engine {
namespace {

using testing::EngineFixture;
using SceneGraph = EngineFixture;

TEST_F(SceneGraph, ChildPlacementCountsFromParentCornerAndLayerScalesAboutCentre) {
    auto layer = Node::make<Layer>();
    auto child = Node::make<Node>();
    child->setContentSize({10, 10});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(100, 200);
    layer->addChild(child);
    // (5, 5) is the middle of the child and also its anchor, so it lands exactly on the child's
    // position.
    EXPECT_EQ(child->convertToWorldSpace({5, 5}), Vec2(100, 200));
    layer->setScale(0.5f);  // about the layer's centre (384, 512)
    const Vec2 w = child->convertToWorldSpace({5, 5});
    // Halving the distance to the centre gives 384 - 142 = 242 and 512 - 156 = 356.
    EXPECT_FLOAT_EQ(w.x, 384 + (100 - 384) * 0.5f);
    EXPECT_FLOAT_EQ(w.y, 512 + (200 - 512) * 0.5f);
}

TEST_F(SceneGraph, ReplacedSceneOutlivesTheCallbackThatReplacedIt) {
    auto first = Node::make<Scene>();
    std::weak_ptr<Scene> watch = first;
    bool ranToEnd = false;
    first->scheduleOnce(
        "swap",
        [&](float) {
            director().replaceScene(Node::make<Scene>());
            // The callback belongs to the scene being replaced, so that scene has to live until
            // the callback returns. After the frame it must be gone.
            EXPECT_FALSE(watch.expired());
            ranToEnd = true;
        },
        0);
    director().runWithScene(first);
    // Drops the test's own reference, so the weak pointer follows the engine's references alone.
    first.reset();
    frames(1);
    EXPECT_TRUE(ranToEnd);
    EXPECT_TRUE(watch.expired());
}

TEST_F(SceneGraph, CallbackMayRemoveItsAncestorsAndRescheduleItself) {
    auto scene = Node::make<Scene>();
    auto parent = Node::make<Node>();
    auto child = Node::make<Node>();
    parent->addChild(child);
    scene->addChild(parent);
    director().runWithScene(scene);
    int calls = 0;
    child->scheduleOnce(
        "k",
        [&](float) {
            ++calls;
            parent->removeFromParent();
            // Uses the same key as the timer now firing, so this must work while that timer is
            // still being handled. The node has just left the running scene, so the new timer
            // waits and the count stays at 1.
            child->scheduleOnce(
                "k", [&](float) { ++calls; }, 0);
        },
        0);
    frames(3);
    EXPECT_EQ(calls, 1);  // the removed node no longer runs
    EXPECT_FALSE(child->isRunning());
}

TEST_F(SceneGraph, TimersKeepTheirRhythmAndAreNotDoubled) {
    auto scene = Node::make<Scene>();
    director().runWithScene(scene);
    int ticks = 0;
    scene->schedule(
        "t", [&](float) { ++ticks; }, 0.5f);
    scene->schedule(
        "t", [&](float) { ticks += 100; }, 0.5f);  // same key: no second timer
    frames(60);
    // 60 frames hold two periods of half a second. If the second callback had replaced the first
    // or run beside it, the hundreds would show.
    EXPECT_EQ(ticks, 2);
    int once = 0;
    scene->scheduleOnce(
        "o", [&](float) { ++once; }, 0.5f);
    frames(29);
    EXPECT_EQ(once, 0);
    frames(1);  // thirty frames make exactly half a second
    EXPECT_EQ(once, 1);
}

TEST_F(SceneGraph, TimersOfDetachedNodesWaitUntilAttached) {
    auto scene = Node::make<Scene>();
    director().runWithScene(scene);
    auto node = Node::make<Node>();
    int calls = 0;
    node->scheduleOnce(
        "x", [&](float) { ++calls; }, 0);
    // The timer was due at once, yet it must neither fire nor be lost while the node is outside
    // the scene.
    frames(2);
    EXPECT_EQ(calls, 0);
    scene->addChild(node);
    frames(1);
    EXPECT_EQ(calls, 1);
}

// A scene that listens for keys from its own constructor has no owner yet when it registers.
class ListeningLayer : public Layer {
  public:
    explicit ListeningLayer(std::vector<Key>& heard) {
        // The callback keeps a reference to the caller's vector, so the vector must outlive the
        // layer.
        Director::instance().addKeyListener(this, [&heard](Key k) { heard.push_back(k); });
    }
};

TEST_F(SceneGraph, KeyListenersRegisteredWhileBuildingHearKeysAndGoWithTheirNode) {
    std::vector<Key> heard;
    auto scene = Node::make<Scene>();
    auto layer = Node::make<ListeningLayer>(heard);
    scene->addChild(layer);
    director().runWithScene(scene);
    frames(1);
    director().keyReleased(Key::Back);
    EXPECT_EQ(heard, std::vector<Key>{Key::Back});

    layer->removeFromParent();
    // Removal alone leaves the test's pointer holding the layer; this lets it go, and the listener
    // with it.
    layer.reset();  // the listener goes with its node, so nothing is left pointing at it
    director().keyReleased(Key::Back);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(SceneGraph, TouchGoesToTopmostTakerAndHiddenNodesTakeNone) {
    auto scene = Node::make<Scene>();
    director().runWithScene(scene);
    std::vector<std::string> got;
    auto makeTaker = [&](const std::string& name, int z) {
        auto n = Node::make<Node>();
        n->setContentSize({100, 100});
        n->setName(name);
        TouchHandler h;
        // The name is copied into the handler because the handler lives on after this helper
        // returns, while the result list is shared by reference.
        h.began = [&got, name](const Touch&) {
            got.push_back(name);
            // Returning true claims the touch, so nodes underneath are not asked.
            return true;
        };
        n->setTouchHandler(h);
        scene->addChild(n, z);
        return n;
    };
    auto low = makeTaker("low", 0);
    auto high = makeTaker("high", 1);
    TouchHandler bg;
    // A background handler gets its turn after ordinary ones. It answers here only once both nodes
    // are out of reach.
    bg.kind = TouchHandler::Kind::Background;
    bg.began = [&](const Touch&) {
        got.emplace_back("scene");
        return true;
    };
    scene->setTouchHandler(bg);

    director().touchBegan({50, 50});
    director().touchEnded({50, 50});
    // At scale 0 the node covers no area, so it can't be hit though it is still visible and on
    // top. The next touch falls to the node below.
    high->setScale(0);
    director().touchBegan({50, 50});
    director().touchEnded({50, 50});
    low->setVisible(false);
    director().touchBegan({50, 50});
    director().touchEnded({50, 50});
    EXPECT_EQ(got, (std::vector<std::string>{"high", "low", "scene"}));
}

}  // namespace
}  // namespace engine
