/*
 * Checks single actions from a table: a row makes an action, runs it for a number of frames and
 * compares one property of the node with a value worked out by hand. One test body serves all rows
 * and decides from the action's duration whether the row stops midway or at the end. A separate
 * test stops a sequence midway and checks that the node stays as it was.
 */
#include <gtest/gtest.h>

#include <functional>

#include "action_fixture.h"
#include "engine/actions/act.h"

namespace engine {
namespace {

using testing::ActionFixture;

struct PlainCase {
    const char* name;
    std::function<TimedActionPtr()> make;
    int frames;
    std::function<float(const Node&)> read;
    float expected;
    // Prepares the node before the action starts. Left empty in rows that need no other starting
    // state, and an empty function tests as false.
    std::function<void(Node&)> setup = {};
};

// The readers below all return float, so that one table type can hold positions, flags and colour
// parts alike.
float x(const Node& n) {
    return n.position().x;
}
float y(const Node& n) {
    return n.position().y;
}
float scaleX(const Node& n) {
    return n.scaleX();
}
float scaleY(const Node& n) {
    return n.scaleY();
}
float rotation(const Node& n) {
    return n.rotation();
}
float opacity(const Node& n) {
    return n.opacity();
}
float red(const Node& n) {
    return n.color().r;
}
float visible(const Node& n) {
    return n.isVisible() ? 1 : 0;
}
float attached(const Node& n) {
    return n.parent() ? 1 : 0;
}

// A path with a right-angle turn. The points are absolute, so the node's start at (10, 20) plays
// no part. In the middle of the first leg a Catmull-Rom curve gives y = -100 / 16 = -6.25, pulled
// outward by the third point, while tension 1 keeps to the straight legs.
const std::vector<Vec2> kBend{{0, 0}, {100, 0}, {100, 100}};

// The node starts at (10, 20), scale 1, no turn, opaque, white. Frames are 1/60 s.
const PlainCase kCases[] = {
    {"MoveToHalfway",
     [] {
         // Half of the way from 10 to 110 gives 60.
         return act::moveTo(0.5, {110, 70});
     },
     15, x, 60},
    {"MoveToEnd",
     [] {
         // 70.3 has no exact float form, so an end value built up from rounded steps could miss
         // it.
         return act::moveTo(0.5, {110, 70.3f});
     },
     30, y, 70.3f},
    {"MoveByEnd",
     [] {
         return act::moveBy(0.5, {40.1f, -20});
     },
     30, x, 10 + 40.1f},
    {"ScaleToZero", [] { return act::scaleTo(0.5, 0); }, 30, scaleX, 0},
    {"ScaleToHalfway", [] { return act::scaleTo(0.5, 2); }, 15, scaleX, 1.5f},
    {"ScaleToXY", [] { return act::scaleTo(0.5, 2, 3); }, 30, scaleY, 3},
    {"RotateByHalfway", [] { return act::rotateBy(0.5, 90); }, 15, rotation, 45},
    {"RotateToTurnsTheShortWay", [] { return act::rotateTo(0.5, 350); }, 15, rotation, -5},
    {"RotateToEndsOnTarget", [] { return act::rotateTo(0.5, 350); }, 30, rotation, 350},
    {"JumpByTopOfArc",
     [] {
         // Halfway through a single arc the node is at the top: 20 + 50.
         return act::jumpBy(1, {100, 0}, 50, 1);
     },
     30, y, 70},
    {"JumpByBetweenTwoArcs",
     [] {
         // With two arcs, half of the time is the moment between them, so the node is back at its
         // starting height.
         return act::jumpBy(1, {100, 0}, 50, 2);
     },
     30, y, 20},
    {"JumpByAlong",
     [] {
         // Travel along x is even and ignores the arcs: 10 + 100 * 0.75.
         return act::jumpBy(1, {100, 0}, 50, 2);
     },
     45, x, 85},
    {"JumpToEnd",
     [] {
         // Adding the difference to the start of 10 could miss 0.1 by rounding, so the end has to
         // be the target itself.
         return act::jumpTo(0.5, {0.1f, 0}, 30, 2);
     },
     30, x, 0.1f},
    {"FadeOutRounds", [] { return act::fadeOut(0.5); }, 10, opacity, 170},
    {"FadeOutEnd", [] { return act::fadeOut(0.5); }, 30, opacity, 0},
    {"TintToRounds", [] { return act::tintTo(0.5, Color3B::kBlack); }, 10, red, 170},
    {"DelayLeavesNodeAlone", [] { return act::delay(0.5); }, 30, x, 10},
    {"Place",
     [] {
         return act::place({5, 6});
     },
     1, y, 6},
    {"Hide", [] { return act::hide(); }, 1, visible, 0},
    {"Show", [] { return act::show(); }, 1, visible, 1, [](Node& n) { n.setVisible(false); }},
    {"RemoveSelf", [] { return act::removeSelf(); }, 1, attached, 0},
    {"CatmullRomCurvesOutward", [] { return act::cardinalSplineTo(1, kBend, 0); }, 15, y, -6.25f},
    {"CatmullRomMidCurve", [] { return act::cardinalSplineTo(1, kBend, 0); }, 15, x, 50},
    {"TightSplineRunsStraight", [] { return act::cardinalSplineTo(1, kBend, 1); }, 45, y, 50},
};

void PrintTo(const PlainCase& c, std::ostream* os) {
    *os << c.name;
}

// ActionFixture already derives from the gtest Test class, so the parameter comes from the
// interface alone; TestWithParam would bring in a second Test base.
class PlainActions : public ActionFixture, public ::testing::WithParamInterface<PlainCase> {};

TEST_P(PlainActions, ReachValueOnFrameAndEndExactly) {
    const PlainCase& c = GetParam();
    if (c.setup) c.setup(*node_);
    auto action = c.make();
    // The duration has to be read before the action is moved away below. The small tolerance keeps
    // rounding in the division from making a row that ends on its last frame look unfinished. For
    // example, 30 frames end a 0.5 s action and 15 do not.
    const bool ends = c.frames / 60.0 + kActionTimeEpsilon >= action->duration();
    node_->runAction(std::move(action));
    frames(c.frames);
    if (ends) {
        EXPECT_EQ(c.read(*node_), c.expected);
        EXPECT_EQ(node_->numberOfRunningActions(), 0) << "a finished action is done";
    } else {
        // Midway values come from interpolation, so a small error is allowed, and the action must
        // still be running.
        EXPECT_NEAR(c.read(*node_), c.expected, 1e-3);
        EXPECT_EQ(node_->numberOfRunningActions(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PlainActions, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

using StoppedActions = ActionFixture;

TEST_F(StoppedActions, StayWhereTheyWere) {
    node_->runAction(act::sequence(act::moveTo(0.5, {110, 20}), act::fadeOut(0.5)));
    frames(15);
    node_->stopAllActions();
    frames(60);
    EXPECT_NEAR(node_->position().x, 60, 1e-3);
    // Full opacity shows that the fade, due after the move, never began.
    EXPECT_EQ(node_->opacity(), 255);
}

}  // namespace
}  // namespace engine
