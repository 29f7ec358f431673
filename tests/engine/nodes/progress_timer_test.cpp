/*
 * Checks which part of a picture a ProgressTimer shows for a percentage, and how ProgressFromTo
 * moves that percentage over time. The shape is tested both through drawn pixels and through the
 * outline; the action is tested inside a running scene and stepped by hand.
 */
#include "engine/nodes/progress_timer.h"

#include <gtest/gtest.h>

#include <array>

#include "../engine_fixture.h"
#include "engine/core/scene.h"
#include "engine/nodes/progress_actions.h"
#include "node_pictures.h"

namespace engine {
namespace {

using testing::EngineFixture;
using testing::Picture;
using testing::Pixels;

class ProgressTimerTest : public EngineFixture {
  protected:
    void SetUp() override {
        // The base set-up comes first, because the picture is written into the fixture's folder.
        EngineFixture::SetUp();
        testing::writeSolidPicture(dir() / "assets", "disc.png", 80, 80, {255, 255, 255, 255});  // 40 x 40
    }
    ProgressTimerPtr timer() { return ProgressTimer::create(Sprite::create("disc.png")); }
};

// One timer setting and the quarters it must show; the order of the flags has to match the sample
// points in the test.
struct ShownCase {
    ProgressTimer::Type type{};
    float percent = 0;
    bool reverse = false;
    Vec2 midpoint;
    std::array<bool, 4> shown{};  // the quarters: top right, bottom right, bottom left, top left
};

TEST_F(ProgressTimerTest, ShowsTheSweptOrGrownPartOfThePicture) {
    using enum ProgressTimer::Type;
    const ShownCase cases[] = {
        {Radial, 0, false, {0.5f, 0.5f}, {false, false, false, false}},
        {Radial, 25, false, {0.5f, 0.5f}, {true, false, false, false}},
        {Radial, 50, false, {0.5f, 0.5f}, {true, true, false, false}},
        {Radial, 75, false, {0.5f, 0.5f}, {true, true, true, false}},
        {Radial, 100, false, {0.5f, 0.5f}, {true, true, true, true}},
        {Radial, 25, true, {0.5f, 0.5f}, {false, false, false, true}},
        {Radial, 50, true, {0.5f, 0.5f}, {false, false, true, true}},
        {Bar, 50, false, {0, 0.5f}, {false, false, true, true}},  // grows rightwards from the left edge
        {Bar, 50, false, {0.5f, 1}, {true, false, false, true}},  // grows downwards from the top
    };
    // The centres of the quarters of the 40 x 40 picture, away from the cuts along x = 20 and y =
    // 20.
    const Vec2 quarters[4] = {{30, 30}, {30, 10}, {10, 10}, {10, 30}};
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.type == Radial ? "radial " : "bar ") << c.percent << "%"
                                          << (c.reverse ? " reversed" : ""));
        auto progress = timer();
        progress->setType(c.type);
        progress->setReverseDirection(c.reverse);
        progress->setMidpoint(c.midpoint);
        // The growth axis is derived from the midpoint: x = 0 makes the bar grow sideways, any
        // other x up or down. With midpoint (0.5, 1), 50% fills y from 20 to 40, so both top
        // quarters show. A new bar case has to fit this rule.
        progress->setBarChangeRate(c.midpoint.x == 0 ? Vec2{1, 0} : Vec2{0, 1});
        progress->setPercentage(c.percent);
        progress->setPosition(20, 20);
        auto holder = Node::make<Node>();
        holder->addChild(progress);
        Picture picture({40, 40});
        picture.render(*holder);
        const Pixels pixels(picture, sdl_);
        for (size_t q = 0; q < 4; ++q) {
            EXPECT_EQ(pixels.at(quarters[q].x, quarters[q].y).a, c.shown[q] ? 255 : 0) << q;
        }
    }
}

TEST_F(ProgressTimerTest, RadialSweepEndsWhereTheHandPoints) {
    auto progress = timer();
    progress->setPercentage(12.5f);  // an eighth: the hand points at the top right corner
    // The outline is in fractions of the picture, y upwards: the midpoint, the top centre where
    // the sweep starts, then the hand's end. 12.5% of 360 degrees is 45, which meets the border at
    // (1, 1), so no further corner is needed.
    const auto outline = progress->shownOutline();
    ASSERT_EQ(outline.size(), 3u);
    EXPECT_EQ(outline[0], Vec2(0.5f, 0.5f));
    EXPECT_EQ(outline[1], Vec2(0.5f, 1));
    EXPECT_NEAR(outline[2].x, 1, 1e-5);
    EXPECT_NEAR(outline[2].y, 1, 1e-5);
    progress->setPercentage(150);
    EXPECT_EQ(progress->percentage(), 100);
}

TEST_F(ProgressTimerTest, ProgressActionEndsExactlyOnItsTarget) {
    auto scene = Node::make<Scene>();
    auto progress = timer();
    progress->setPercentage(10);
    scene->addChild(progress);
    director().runWithScene(scene);

    progress->runAction(std::make_unique<ProgressFromTo>(0.5, 10, 70));
    // Fifteen frames are 0.25 s, half the duration, so the value is 10 + 60 / 2 = 40.
    frames(15);
    EXPECT_NEAR(progress->percentage(), 40, 0.01);
    frames(15);
    EXPECT_EQ(progress->percentage(), 70);
    EXPECT_EQ(progress->numberOfRunningActions(), 0);

    // Driven by hand to see what step() returns. The first 0.25 s is used up entirely at 80 - 60 /
    // 2 = 50; the next step needs only 0.25 of its 0.5 s and hands back the rest.
    ProgressFromTo fromTo(0.5, 80, 20);
    fromTo.start(progress.get());
    EXPECT_EQ(fromTo.step(0.25), 0);
    EXPECT_NEAR(progress->percentage(), 50, 0.01);
    EXPECT_NEAR(fromTo.step(0.5), 0.25, 1e-9);  // the time left over
    EXPECT_EQ(progress->percentage(), 20);
    EXPECT_TRUE(fromTo.isDone());
}

}  // namespace
}  // namespace engine
