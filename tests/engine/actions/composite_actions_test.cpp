/*
 * Checks how sequence, repeat, repeatForever and together divide time among the actions inside
 * them. Most tests hand a composite to the fixture's node and step the director, either in 1/60 s
 * frames or in long uneven steps that cross the border between two inner actions. The last tests
 * let a callback stop, remove or destroy what is running it, so a composite must notice this
 * before it touches its own state again.
 */
#include <gtest/gtest.h>

#include <string>

#include "action_fixture.h"
#include "engine/actions/act.h"

namespace engine {
namespace {

using Composites = testing::ActionFixture;

TEST_F(Composites, CallAfterHalfSecondDelayFiresOnFrameThirty) {
    int calls = 0;
    node_->runAction(act::sequence(act::delay(0.5), act::call([&] { ++calls; })));
    frames(29);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node_->numberOfRunningActions(), 0);
}

// The nested sequence is there to show that an inner composite without duration also finishes
// within the same frame.
TEST_F(Composites, StepsThatTakeNoTimeAllRunInOneFrame) {
    std::string log;
    node_->runAction(act::sequence(act::call([&] { log += 'a'; }), act::place({1, 2}),
                                   act::call([&] { log += 'b'; }), act::hide(),
                                   act::sequence(act::call([&] { log += 'c'; }))));
    frames(1);
    EXPECT_EQ(log, "abc");
    EXPECT_EQ(node_->position(), Vec2(1, 2));
    EXPECT_FALSE(node_->isVisible());
    EXPECT_EQ(node_->numberOfRunningActions(), 0);
}

TEST_F(Composites, LeftoverTimeCarriesIntoTheNextStepWhichStartsWhereTheLastEnded) {
    node_->runAction(act::sequence(act::moveBy(0.3, {30, 0}), act::moveBy(0.3, {30, 0})));
    advance(0.2);
    advance(0.2);  // 0.1 s of this frame belongs to the second step
    // After 0.4 s the first move has given its full 30 and the second has run 0.1 of its 0.3 s,
    // which adds 10. The end is compared exactly below, because a finished move must land on its
    // target without rounding error.
    EXPECT_NEAR(node_->position().x, 10 + 30 + 10, 1e-4);
    advance(0.2);
    EXPECT_EQ(node_->position().x, 10 + 30 + 30);
    EXPECT_EQ(node_->numberOfRunningActions(), 0);
}

TEST_F(Composites, RepeatCarriesLeftoverAcrossRoundsAndEndsExactly) {
    node_->runAction(act::repeat(act::moveBy(0.3, {30, 0}), 3));
    for (int i = 0; i < 4; ++i) advance(0.2);
    // 0.8 s is two full rounds (60) plus 0.2 of 0.3 s in the third (20). The fifth step reaches
    // 1.0 s, past the total of 0.9 s, and the extra time must not move the node beyond 90.
    EXPECT_NEAR(node_->position().x, 10 + 80, 1e-4);
    EXPECT_EQ(node_->numberOfRunningActions(), 1);
    advance(0.2);
    EXPECT_EQ(node_->position().x, 10 + 90);
    EXPECT_EQ(node_->numberOfRunningActions(), 0);
}

TEST_F(Composites, RepeatForeverCarriesLeftoverAndIsNeverDone) {
    int calls = 0;
    // The node owns the action once it runs, so this plain pointer is good for as long as the
    // action stays on the node.
    Action* forever =
        node_->runAction(act::repeatForever(act::sequence(act::delay(0.5), act::call([&] { ++calls; }))));
    advance(1.2);  // two rounds and 0.2 s into the third
    EXPECT_EQ(calls, 2);
    advance(0.3);
    EXPECT_EQ(calls, 3);
    // 600 frames are 10 s, or 20 more rounds of half a second, on top of the 3 calls so far.
    frames(600);
    EXPECT_EQ(calls, 23);
    EXPECT_FALSE(forever->isDone());
    EXPECT_EQ(node_->numberOfRunningActions(), 1);
}

// A round of no length uses up no time, so repeating until the frame's time is spent would never
// finish. One round a frame is the rule that prevents this.
TEST_F(Composites, RepeatForeverOfAnInstantRunsOnceAFrame) {
    int calls = 0;
    node_->runAction(act::repeatForever(act::call([&] { ++calls; })));
    frames(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(Composites, TogetherIsDoneWhenTheLongestIs) {
    node_->runAction(act::together(act::moveBy(0.5, {50, 0}), act::fadeOut(1)));
    frames(30);
    EXPECT_EQ(node_->position().x, 60);
    EXPECT_EQ(node_->numberOfRunningActions(), 1);
    frames(30);
    EXPECT_EQ(node_->opacity(), 0);
    EXPECT_EQ(node_->numberOfRunningActions(), 0);
}

TEST_F(Composites, MovesRunningTogetherAddUp) {
    // Both actions change the position, so they must add their own share instead of writing an
    // absolute place. At frame 15 the move has given 50 in x and the jump is at its top, 50 up,
    // hence (60, 70).
    node_->runAction(act::together(act::moveBy(0.5, {100, 0}), act::jumpBy(0.5, {0, 0}, 50, 1)));
    frames(15);
    EXPECT_NEAR(node_->position().x, 60, 1e-3);
    EXPECT_NEAR(node_->position().y, 70, 1e-3);
    frames(15);
    EXPECT_EQ(node_->position(), Vec2(110, 20));
}

TEST_F(Composites, CallThatStopsItsNodesActionsEndsEverythingAtOnce) {
    // The stop comes mid-sequence, or within the last update of the sequence.
    for (const bool timeLeft : {true, false}) {
        SCOPED_TRACE(timeLeft);
        bool after = false;
        node_->setPosition(10, 20);
        // With delay(0) the remaining steps need no time, so they would all run in the same update
        // as the stopping call unless the sequence checks for the stop after it.
        auto rest = timeLeft ? act::moveBy(0.5, {100, 0}) : act::delay(0);
        node_->runAction(act::sequence(act::delay(0.5), act::call([this] { node_->stopAllActions(); }),
                                       std::move(rest), act::call([&] { after = true; })));
        node_->runAction(act::moveBy(1, {0, 60}));
        frames(30);
        const Vec2 stoppedAt = node_->position();
        frames(60);
        EXPECT_FALSE(after);
        EXPECT_EQ(node_->position(), stoppedAt);
        EXPECT_NEAR(stoppedAt.y, 20 + 29,
                    1e-3);  // the other move steps after the sequence, so not in frame 30
        EXPECT_EQ(node_->numberOfRunningActions(), 0);
    }
}

TEST_F(Composites, CallThatRemovesItsNodeMidSequenceLetsTheNodeGo) {
    std::weak_ptr<Node> watch = node_;
    Node* raw = node_.get();
    // The callbacks hold a plain pointer because a shared one would be a further reference and
    // keep the node from expiring.
    raw->runAction(act::sequence(act::delay(0.1), act::call([raw] { raw->removeFromParent(); }),
                                 act::moveBy(0.5, {100, 0}), act::call([raw] { raw->setVisible(false); })));
    node_.reset();  // the scene holds the only reference now
    frames(6);
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(scene_->children().empty());
    // Further frames would run the later steps on a destroyed node if anything still held the
    // sequence.
    frames(60);
}

TEST_F(Composites, CompositeDestroyedByItsOwnCallbackTouchesNothingMore) {
    bool second = false;
    TimedActionPtr owner;
    // The variable is declared first and assigned afterwards so that the callback can capture it
    // by reference and destroy the sequence from within its own step. No node owns the action
    // here, so start and step are called by hand.
    owner = act::sequence(act::call([&] { owner.reset(); }), act::call([&] { second = true; }));
    owner->start(node_.get());
    owner->step(0);
    EXPECT_EQ(owner, nullptr);
    EXPECT_FALSE(second);

    int rounds = 0;
    ActionPtr forever;
    forever = act::repeatForever(act::sequence(act::call([&] {
        ++rounds;
        forever.reset();
    })));
    forever->start(node_.get());
    // A full second would leave time for more rounds, so a count of one shows that the loop ends
    // once its owner is gone.
    forever->step(1);
    EXPECT_EQ(forever, nullptr);
    EXPECT_EQ(rounds, 1);
}

}  // namespace
}  // namespace engine
