/*
 * Tests the easing curves twice: as bare functions from 0..1 to a progress value, and wrapped
 * around actions that run on a node. The table test pins both ends and one inner point of a curve,
 * while the action tests check that easing bends the way to the target but not the arrival.
 */
#include "engine/actions/easing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "action_fixture.h"
#include "engine/actions/act.h"

namespace engine {
namespace {

struct CurveCase {
    const char* name;
    std::function<double(double)> curve;
    // A point inside the curve, since the ends are checked separately. For BackIn at 0.5 the
    // expected value is 0.25 * (1.35079 - 1.70158), about -0.088, so a result below 0 is right.
    double at;
    double expected;
};

// Values worked out by hand from the textbook forms of the curves.
const CurveCase kCurves[] = {
    {"In", [](double t) { return ease::in(t, 2); }, 0.5, 0.25},
    {"BackIn", ease::backIn, 0.5, 0.25 * (2.70158 * 0.5 - 1.70158)},
    {"BackOut", ease::backOut, 0.5, 1 + 0.25 * (1.70158 - 2.70158 * 0.5)},
    {"BackInOut", ease::backInOut, 0.25, 0.125 * (0.5 * (1 + 1.70158 * 1.525) - 1.70158 * 1.525)},
    {"BounceOut", ease::bounceOut, 0.5, 0.765625},
};

void PrintTo(const CurveCase& c, std::ostream* os) {
    *os << c.name;
}

class Curves : public ::testing::TestWithParam<CurveCase> {};

TEST_P(Curves, FixTheEndsAndPassTheKnownPoint) {
    const CurveCase& c = GetParam();
    EXPECT_NEAR(c.curve(0), 0, 1e-12);
    EXPECT_NEAR(c.curve(1), 1, 1e-12);
    EXPECT_NEAR(c.curve(c.at), c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Table, Curves, ::testing::ValuesIn(kCurves),
                         [](const auto& p) { return std::string(p.param.name); });

using EasedActions = testing::ActionFixture;

TEST_F(EasedActions, BackOutOvershootsThenLandsExactlyOnTarget) {
    // Halfway the curve gives about 1.088, so the scale is near 1.109 and above its target of 1.1.
    // The last frame must set the target itself, which is why it is compared exactly.
    node_->runAction(act::easeBackOut(act::scaleTo(0.5, 1.1f)));
    float highest = 0;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        highest = std::max(highest, node_->scale());
    }
    EXPECT_GT(highest, 1.1f);
    EXPECT_EQ(node_->scale(), 1.1f);
    EXPECT_EQ(node_->numberOfRunningActions(), 0);
}

TEST_F(EasedActions, EasedSequenceKeepsItsCallForTheEnd) {
    int calls = 0;
    node_->runAction(act::easeIn(act::sequence(act::moveBy(0.5, {100, 0}), act::call([&] { ++calls; })), 2));
    frames(15);
    // Easing with power 2 turns half of the time into a quarter of the progress, so the sequence
    // has moved 25 of 100. The call sits at the very end and must wait for full progress.
    EXPECT_NEAR(node_->position().x, 10 + 100 * 0.25, 1e-3);
    EXPECT_EQ(calls, 0);
    frames(15);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node_->position().x, 110);
}

}  // namespace
}  // namespace engine
