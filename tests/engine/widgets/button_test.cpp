/*
 * Sends touches through the director to a button in a scene and checks the outcome from outside:
 * callbacks fired, touches passed on to a listener behind, and which picture shows at what size.
 * The table-driven part covers where a touch begins and ends and what makes a button refuse it.
 * The rest looks at the button's child sprites and drawn pixels to check the pressed, disabled and
 * tinted looks.
 */
#include "engine/widgets/button.h"

#include <gtest/gtest.h>

#include <functional>

#include "widget_fixture.h"

namespace engine {
namespace {

using testing::WidgetFixture;

// The button is 100 x 40, centred at (200, 300): it spans x 150..250, y 280..320.
constexpr Vec2 kInside{200, 300}, kOutside{200, 400};

// One touch and its outcome. The path must not be empty, since its first and last points are read
// without a check.
struct TouchCase {
    const char* name;
    std::function<void(Button&, Node& parent)> setUp;
    std::vector<Vec2> path;  ///< down at the first point, moves through the middle ones, up at the last
    int taps;                ///< callbacks of the button
    bool reachesBelow;       ///< the touch went on to the listener behind the button
};

void PrintTo(const TouchCase& c, std::ostream* os) {
    *os << c.name;
}

class ButtonTouch : public WidgetFixture, public ::testing::WithParamInterface<TouchCase> {};

// Two observers tell the outcomes apart: the tap counter on the button and the flag set by the
// background handler. A touch the button takes leaves the flag false even when it ends without a
// tap, as in ReleasedOutside.
TEST_P(ButtonTouch, TapsOnlyWhenATouchBeginsAndEndsOnAWillingButton) {
    const TouchCase& c = GetParam();
    bool below = false;
    TouchHandler behind;
    behind.kind = TouchHandler::Kind::Background;
    // The assignment is also the return value, so the handler answers true as well as recording
    // the touch.
    behind.began = [&](const Touch&) { return below = true; };
    scene->setTouchHandler(std::move(behind));
    auto parent = Node::make<Node>();
    auto button = Button::create(picture("btn.png", 100, 40), picture("btn_down.png", 100, 40));
    button->setPosition(kInside);
    parent->addChild(button);
    scene->addChild(parent);
    int taps = 0;
    button->setCallback([&](Node* sender) {
        EXPECT_EQ(sender, button.get());
        ++taps;
    });
    // Runs once the button is in the tree, so a case can change the button or its parent just
    // before the touch.
    c.setUp(*button, *parent);

    director().touchBegan(c.path.front());
    // Sends the middle points only. A path of two points sends no move, and one of three sends
    // one.
    for (size_t i = 1; i + 1 < c.path.size(); ++i) director().touchMoved(c.path[i]);
    director().touchEnded(c.path.back());
    EXPECT_EQ(taps, c.taps);
    EXPECT_EQ(below, c.reachesBelow);
    // Whatever the path, no pressed look may remain after the finger lifts.
    EXPECT_FALSE(button->isHighlighted());
}

// Opacity 0 does not make a button unwilling: Transparent still taps and keeps the touch. Being
// disabled, hidden or scaled to nothing does, even if only the parent is hidden or flattened on
// one axis, and the touch then reaches the background. LeftAndCameBack shows that leaving the
// button does not cancel the tap for good.
INSTANTIATE_TEST_SUITE_P(
    Touches, ButtonTouch,
    ::testing::Values(
        TouchCase{"TapInside", [](Button&, Node&) {}, {kInside, kInside}, 1, false},
        TouchCase{"ReleasedOutside", [](Button&, Node&) {}, {kInside, kOutside, kOutside}, 0, false},
        TouchCase{"LeftAndCameBack", [](Button&, Node&) {}, {kInside, kOutside, kInside}, 1, false},
        TouchCase{"BeganOutside", [](Button&, Node&) {}, {kOutside, kInside, kInside}, 0, true},
        TouchCase{"Disabled", [](Button& b, Node&) { b.setEnabled(false); }, {kInside, kInside}, 0, true},
        TouchCase{"Transparent", [](Button& b, Node&) { b.setOpacity(0); }, {kInside, kInside}, 1, false},
        TouchCase{"Hidden", [](Button& b, Node&) { b.setVisible(false); }, {kInside, kInside}, 0, true},
        TouchCase{"ScaledToZero", [](Button& b, Node&) { b.setScale(0); }, {kInside, kInside}, 0, true},
        TouchCase{
            "ParentScaledToZero", [](Button&, Node& p) { p.setScaleY(0); }, {kInside, kInside}, 0, true},
        TouchCase{
            "ParentHidden", [](Button&, Node& p) { p.setVisible(false); }, {kInside, kInside}, 0, true}),
    [](const auto& param) { return std::string(param.param.name); });

using ButtonLook = WidgetFixture;

TEST_F(ButtonLook, PressedPictureShowsZoomedWhileTheFingerIsOnIt) {
    auto button = Button::create(picture("btn.png", 100, 40), picture("btn_down.png", 100, 40));
    button->setScale(2);
    button->setPosition(kInside);
    scene->addChild(button);
    // Finds the first visible picture among the children of the button's own children. It gives
    // null if there is none, and the checks below use the result without testing it.
    const auto shown = [&] {
        for (const auto& face : button->children()) {
            for (Node* pic : face->sortedChildren()) {
                if (pic->isVisible()) return dynamic_cast<Sprite*>(pic);
            }
        }
        return static_cast<Sprite*>(nullptr);
    };
    // Maps both ends of the picture's lower edge to world space, so every scale between picture
    // and scene counts: 100 * 2 = 200 at rest and 100 * 2 * 1.1 = 220 when pressed.
    const auto worldWidth = [&] {
        Sprite* s = shown();
        return s->convertToWorldSpace({s->contentSize().width, 0}).x - s->convertToWorldSpace({0, 0}).x;
    };
    ASSERT_EQ(shown()->picture(), "btn.png");
    EXPECT_FLOAT_EQ(worldWidth(), 200);

    director().touchBegan(kInside);
    EXPECT_EQ(shown()->picture(), "btn_down.png");
    EXPECT_FLOAT_EQ(worldWidth(), 220) << "1.1 times the button's own scale";
    EXPECT_FLOAT_EQ(button->scale(), 2) << "the button itself is left alone";
    // The zoom must not run as an action on the button, where it could clash with actions the game
    // starts there.
    EXPECT_EQ(button->numberOfRunningActions(), 0);

    // At scale 2 the button spans x 100..300, so 400 is well outside.
    director().touchMoved({400, 300});  // off the button (which is 200 wide at scale 2)
    EXPECT_EQ(shown()->picture(), "btn.png");
    EXPECT_FLOAT_EQ(worldWidth(), 200);
    director().touchEnded({400, 300});
}

TEST_F(ButtonLook, DisabledPictureShowsWhileDisabled) {
    auto button = Button::create(picture("n.png", 10, 10), "", picture("d.png", 10, 10));
    // Looks only at the first child's pictures. It returns a string, so a button showing nothing
    // fails the comparison and does not crash the test.
    const auto visiblePicture = [&] {
        for (Node* pic : button->children().front()->sortedChildren()) {
            if (pic->isVisible()) return dynamic_cast<Sprite&>(*pic).picture();
        }
        return std::string();
    };
    EXPECT_EQ(visiblePicture(), "n.png");
    button->setEnabled(false);
    EXPECT_EQ(visiblePicture(), "d.png");
    button->setEnabled(true);
    EXPECT_EQ(visiblePicture(), "n.png");
}

TEST_F(ButtonLook, PicturesAndTitleFollowTheButtonsTintAndOpacity) {
    auto button = Button::create(picture("white.png", 60, 60));
    button->setTitle("OK", "Dosis", 20);
    button->setPosition(50, 50);
    button->setColor({255, 0, 0});
    button->setOpacity(128);
    // The 60 x 60 button centred at (50, 50) spans 20..80, which puts (25, 25) five units in from
    // its corner.
    const Color4B seen = draw(*button, {100, 100}).at(25, 25);  // picture, away from the title
    // White times the red tint stays at full red while alpha is about half, so the colour read
    // back is not multiplied by alpha.
    EXPECT_EQ(seen.r, 255);
    EXPECT_EQ(seen.g, 0);
    EXPECT_NEAR(seen.a, 128, 2);
    EXPECT_EQ(button->titleLabel()->look().text, "OK");
}

}  // namespace
}  // namespace engine
