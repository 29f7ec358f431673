/*
 * Checks how a scroll view moves its content under drags, flings, the wheel and direct calls, and
 * how it shares touches with the buttons inside it. Positions are those of the content's lower
 * left corner relative to the view: -700 shows the top of the content, 0 shows its bottom, and a
 * growing y moves the content up. Gestures go through the director just as real touches would, and
 * motion after a release advances only as frames are run. Parameterised suites repeat a gesture
 * with a setting or a direction changed.
 */
#include "engine/widgets/scroll_view.h"

#include <gtest/gtest.h>

#include "engine/widgets/button.h"
#include "widget_fixture.h"

namespace engine {
namespace {

using testing::WidgetFixture;

// A 200 x 300 view at (100, 100) over content 1000 high, showing its top: the content's corner is at
// y = 300 - 1000 = -700. A 100 x 40 button in the content shows centred at (200, 350).
class ScrollViewTest : public WidgetFixture {
  protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        view = ScrollView::create({200, 300});
        view->setPosition(100, 100);
        view->setInnerContainerSize({200, 1000});
        button = Button::create(picture("btn.png", 100, 40));
        button->setPosition(100, 950);
        button->setCallback([this](Node*) { ++taps; });
        view->addContent(button);
        scene->addChild(view);
    }

    float y() const { return view->innerPosition().y; }

    ScrollViewPtr view;
    ButtonPtr button;
    int taps = 0;
};

// View height less content height, 300 - 1000: the lowest position the content rests at while it
// is 1000 high.
constexpr float kTop = -700;
constexpr Vec2 kOnButton{200, 350}, kOnView{150, 200};

struct DragCase {
    const char* name;
    Vec2 by;  ///< the finger's move, in 10 steps, from the button
    // Callbacks expected from the button after the release.
    int taps;
    bool scrolls;
};

void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

class ScrollDrag : public ScrollViewTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ScrollDrag, ADragAlongTheViewTakesTheTouchFromTheButton) {
    const DragCase& c = GetParam();
    drag(kOnButton, kOnButton + c.by, 10);
    EXPECT_EQ(taps, c.taps);
    EXPECT_FALSE(button->isHighlighted());
    if (c.scrolls) {
        // The content may trail the finger by the distance spent on recognising the drag, but by
        // less than two thresholds, and it may not run ahead. For a move of 40 up, y has to end
        // above -660 less two thresholds and at most at -660.
        EXPECT_GT(y(), kTop + c.by.y - 2 * ScrollView::kDragThreshold);
        EXPECT_LE(y(), kTop + c.by.y);
    } else {
        EXPECT_EQ(y(), kTop);
    }
}

// The button spans x 150 to 250 and y 330 to 370 on screen. The three moves that keep the tap end
// at (203, 356), (240, 350) and (230, 365), all still on the button, so a lost tap there would
// mean that the view had taken the touch.
INSTANTIATE_TEST_SUITE_P(Drags, ScrollDrag,
                         ::testing::Values(DragCase{"WobbleKeepsTheTap", {3, 6}, 1, false},
                                           DragCase{"DragCancelsTheTap", {0, 40}, 0, true},
                                           DragCase{"DragAcrossIsNotAScroll", {40, 0}, 1, false},
                                           DragCase{"MostlyAcrossIsNotAScroll", {30, 15}, 1, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ScrollViewTest, ContentFollowsTheFingerAlongTheViewOnly) {
    director().touchBegan(kOnView);
    moveTo(kOnView, kOnView + Vec2{30, 60}, 6);
    // The finger also moves 30 sideways, but the content is as wide as the view and has no room to
    // move in x.
    EXPECT_FLOAT_EQ(y(), kTop + 60);
    EXPECT_FLOAT_EQ(view->innerPosition().x, 0);
    director().touchEnded(kOnView + Vec2{30, 60});
}

struct FlingCase {
    const char* name;
    bool inertia;
};

void PrintTo(const FlingCase& c, std::ostream* os) {
    *os << "inertia " << c.name;
}

class ScrollFling : public ScrollViewTest, public ::testing::WithParamInterface<FlingCase> {};

TEST_P(ScrollFling, AFlingCoastsOnAfterReleaseAndComesToRestInside) {
    view->setInertiaEnabled(GetParam().inertia);
    // 200 units in 5 frames, so the finger is still moving at 40 units a frame when it lifts.
    drag({150, 150}, {150, 350}, 5);
    const float released = y();
    frames(1);
    if (!GetParam().inertia) {
        EXPECT_EQ(y(), released);
        return;
    }
    const float coasting = y();
    EXPECT_GT(coasting, released);
    frames(5);
    EXPECT_GT(y(), coasting) << "still coasting";
    // Long enough for the coasting to die out or to reach an end; in both cases the content must
    // lie between its two limits.
    frames(300);
    EXPECT_FALSE(view->isScrolling());
    EXPECT_GE(y(), kTop);
    EXPECT_LE(y(), 0);
}

INSTANTIATE_TEST_SUITE_P(Inertia, ScrollFling,
                         ::testing::Values(FlingCase{"On", true}, FlingCase{"Off", false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ScrollViewTest, ATouchStopsTheCoastingContentWithoutPressingWhatIsUnderIt) {
    auto cover = Button::create(picture("cover.png", 200, 1000));
    cover->setPosition(100, 500);  // fills the whole content
    int coverTaps = 0;
    cover->setCallback([&](Node*) { ++coverTaps; });
    view->addContent(cover);
    drag({150, 150}, {150, 350}, 4);  // a fling on the cover that pushes the content up
    frames(1);
    // The rest depends on the content still moving: on resting content the next tap would simply
    // press the cover.
    ASSERT_TRUE(view->isScrolling());
    tap({150, 250});
    // Neither the fling, which began on the cover, nor the tap that stopped it counts as a press.
    EXPECT_EQ(coverTaps, 0);
    const float stopped = y();
    frames(5);
    EXPECT_FALSE(view->isScrolling());
    EXPECT_EQ(y(), stopped);
    // The same spot again, now with the content at rest: this time the touch reaches the cover.
    tap({150, 250});
    EXPECT_EQ(coverTaps, 1);
}

TEST_F(ScrollViewTest, TheBarShowsWhichPartOfTheContentIsInView) {
    view->setScrollBarEnabled(true);
    // Looks among the view's direct children, where the bar sits beside the content and so does
    // not scroll with it. Gives null if there is none, hence the ASSERT before the first use.
    const auto bar = [&] {
        for (const auto& child : view->children()) {
            if (auto* b = dynamic_cast<ScrollBar*>(child.get())) return b;
        }
        return static_cast<ScrollBar*>(nullptr);
    };
    ASSERT_NE(bar(), nullptr);
    const Rect atTop = bar()->boundingBox();
    EXPECT_NEAR(atTop.maxY(), 300, 3);
    // The view shows 300 of 1000 units, so the bar takes the same share of the view's height: 300
    // * 0.3 = 90.
    EXPECT_NEAR(atTop.size.height, 300 * 300 / 1000.0f, 6) << "as long as the share of the content shown";
    EXPECT_GT(atTop.minX(), 190);
    view->jumpToBottom();
    EXPECT_NEAR(bar()->boundingBox().minY(), 0, 3);
    // Content exactly as high as the view leaves no range to scroll over.
    view->setInnerContainerSize({200, 300});
    EXPECT_FALSE(bar()->isVisible()) << "nothing to scroll";
}

class ScrollBounce : public ScrollViewTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ScrollBounce, PulledPastTheTopItSpringsBackOnlyWhenBouncing) {
    const bool bounce = GetParam();
    view->setBounceEnabled(bounce);
    director().touchBegan({150, 350});
    moveTo({150, 350}, {150, 250}, 5);  // pulls the content's top down into the view
    if (bounce) {
        // The finger goes down by 100 with the content already at its top, so all of the move lies
        // past the edge and counts half: -700 - 50 = -750.
        EXPECT_NEAR(y(), kTop - 50, 0.01f) << "past the edge the content moves at half speed";
    } else {
        EXPECT_EQ(y(), kTop);
    }
    director().touchEnded({150, 250});
    frames(90);
    EXPECT_EQ(y(), kTop);
    EXPECT_FALSE(view->isScrolling());

    // 80 units a frame. The drag covers 240 of the 700 units and coasting has to cover the rest;
    // with or without bounce the content must end exactly at the limit.
    drag({150, 150}, {150, 390}, 3);  // a hard fling towards the bottom end
    frames(300);
    EXPECT_EQ(y(), 0);
}

INSTANTIATE_TEST_SUITE_P(Bounce, ScrollBounce, ::testing::Bool());

TEST_F(ScrollViewTest, ShowsAndTakesTouchesOnlyInsideItsBox) {
    auto red = Node::make<LayerColor>(Color4B{255, 0, 0, 255}, Size{600, 1400});
    // On screen this covers x -100 to 500 and y -800 to 600, so the points checked above and
    // beside the view would be red without clipping.
    red->setPosition(-200, -200);  // reaches well past the content on every side
    view->addContent(red, -1);
    // Drawn after the view because of its higher order, and outside the view's box, so it would
    // vanish if the clip were still in force.
    auto after = Node::make<LayerColor>(Color4B{0, 255, 0, 255}, Size{50, 50});
    after->setPosition(500, 500);
    scene->addChild(after, 1);
    const auto pixels = draw(*scene, {768, 1024});
    EXPECT_EQ(pixels.at(520, 520), Color4B(0, 255, 0, 255)) << "what is drawn after the view is not clipped";
    EXPECT_EQ(pixels.at(200, 250), Color4B(255, 0, 0, 255));
    EXPECT_EQ(pixels.at(200, 405).a, 0) << "above the view";
    EXPECT_EQ(pixels.at(50, 250).a, 0) << "beside it";

    view->setInnerPosition({0, kTop + 40});  // the button now spans y 370..410, half out of the view
    // This point is on the button but 5 units above the view's upper edge at y 400; the next one
    // is 5 units below that edge.
    tap({200, 405});
    EXPECT_EQ(taps, 0);
    tap({200, 395});
    EXPECT_EQ(taps, 1);
}

TEST_F(ScrollViewTest, WheelAndScrollCallsMoveTheContentWithinItsBounds) {
    director().mouseWheel({200, 250}, -40);  // towards the player: what lies below comes up
    EXPECT_FLOAT_EQ(y(), kTop + 40);
    director().mouseWheel({600, 250}, -40);  // not over the view
    EXPECT_FLOAT_EQ(y(), kTop + 40);
    view->scrollBy({0, 5000});
    // Checked without running a frame: the call acts at once and stops at the limit instead of
    // moving by the full 5000.
    EXPECT_EQ(y(), 0);

    // With a duration the move is animated, so it is sampled once on the way and once after 30
    // frames, when it has to be exactly at the top.
    view->scrollToTop(0.5f);
    frames(15);
    EXPECT_LT(y(), 0);
    EXPECT_GT(y(), kTop);
    frames(15);
    EXPECT_EQ(y(), kTop);
    view->jumpToBottom();
    EXPECT_EQ(y(), 0);
}

TEST_F(ScrollViewTest, GrowingTheContentKeepsWhatIsAtTheTopInView) {
    view->setInnerPosition({0, kTop + 100});
    view->setInnerContainerSize({200, 1500});
    // The new top position is 300 - 1500 = -1200. The content was 100 units away from its top
    // before and stays so, which keeps the same part in view.
    EXPECT_EQ(view->innerPosition().y, -1200 + 100);
    view->setInnerContainerSize({100, 100});  // never smaller than the view
    EXPECT_EQ(view->innerContainerSize(), Size(200, 300));
    EXPECT_EQ(view->innerPosition(), Vec2(0, 0));
}

}  // namespace
}  // namespace engine
