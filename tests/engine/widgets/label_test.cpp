/*
 * Checks when a label does its costly work as well as what it shows. Its size comes from measuring
 * alone, and a texture appears only when a render finds the label in sight. Most tests follow that
 * pattern: change something, confirm that nothing was drawn yet, render, then compare texture
 * pointers, serials or the rasterise counter. The others cover the box and overflow modes,
 * ill-formed text and how text colour combines with the tint.
 */
#include "engine/nodes/label.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/render/render_trace.h"
#include "widget_fixture.h"

namespace engine {
namespace {

using testing::WidgetFixture;
using LabelTest = WidgetFixture;

constexpr const char* kLong = "A fairly long line of text that cannot fit into a small box at all";

// setUp shapes a fresh label and check then reads it through a const reference, so a size must be
// available without changing the label.
struct SizeCase {
    const char* name;
    const char* text;
    std::function<void(Label&)> setUp;
    std::function<void(const Label&)> check;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.name;
}

class LabelSize : public WidgetFixture, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(LabelSize, ContentSizeIsTheMeasuredSizeWithoutDrawing) {
    const SizeCase& c = GetParam();
    auto label = Label::create(c.text, "Dosis", 24);
    c.setUp(*label);
    c.check(*label);
    // Runs after the size checks, so it proves that asking for the size did not rasterise the
    // text.
    EXPECT_EQ(label->texture(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, LabelSize,
    ::testing::Values(SizeCase{"NoBoxHugsTheText", "Hello", [](Label&) {},
                               [](const Label& l) {
                                   auto wider = Label::create("Hello Hello", "Dosis", 24);
                                   EXPECT_GT(l.contentSize().width, 0);
                                   // Two words and a space must come out clearly wider than one
                                   // word, which a size that ignored the text would not.
                                   EXPECT_GT(wider->contentSize().width, l.contentSize().width * 1.5f);
                                   // Loose on purpose: the line height depends on the font, so 10
                                   // to 38 is accepted for size 24.
                                   EXPECT_NEAR(l.contentSize().height, 24, 14);
                               }},
                      SizeCase{"BoxIsTheSize", "Hi", [](Label& l) { l.setDimensions(300, 80); },
                               [](const Label& l) { EXPECT_EQ(l.contentSize(), Size(300, 80)); }},
                      SizeCase{"WrapInANarrowBoxKeepsTheBox", kLong,
                               [](Label& l) { l.setDimensions(120, 30); },
                               [](const Label& l) {
                                   EXPECT_EQ(l.contentSize(), Size(120, 30));
                                   // More than two lines do not fit into a height of 30, yet the
                                   // box size above stays as set.
                                   EXPECT_GT(l.lineCount(), 2);
                               }},
                      SizeCase{"ResizeHeightGrowsToHoldEveryLine", kLong,
                               [](Label& l) {
                                   l.setDimensions(120, 30);
                                   l.setOverflow(Label::Overflow::ResizeHeight);
                               },
                               [](const Label& l) {
                                   EXPECT_EQ(l.contentSize().width, 120);
                                   // The width stays fixed and the height set earlier is no
                                   // ceiling: it must pass 60 to hold every line.
                                   EXPECT_GT(l.contentSize().height, 30 * 2);
                               }},
                      SizeCase{"ShrinkKeepsTheBoxAndLowersTheFont", kLong,
                               [](Label& l) {
                                   l.setDimensions(150, 30);
                                   l.setOverflow(Label::Overflow::Shrink);
                               },
                               [](const Label& l) {
                                   EXPECT_EQ(l.contentSize(), Size(150, 30));
                                   // The label starts at size 24, so anything under 20 shows a
                                   // real reduction, not rounding.
                                   EXPECT_LT(l.appliedFontSize(), 20);
                               }},
                      SizeCase{"OutlineWidensTheText", "Hello",
                               [](Label& l) {
                                   l.enableOutline({0, 0, 0, 255}, 3);
                               },
                               [](const Label& l) {
                                   auto plain = Label::create("Hello", "Dosis", 24);
                                   // An outline of 3 adds its width on both sides: 2 * 3 = 6.
                                   EXPECT_NEAR(l.contentSize().width, plain->contentSize().width + 6, 0.5f);
                               }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(LabelTest, DrawsItsPictureOnlyWhenFirstDrawnAndAgainAfterAChange) {
    auto label = Label::create("Score", "CarterOne.ttf", 30);
    label->setPosition(200, 200);
    scene->addChild(label);
    // Advances the scene without a render, which alone must not produce a texture.
    frames(2);
    EXPECT_EQ(label->texture(), nullptr) << "frames without drawing do not rasterise";

    director().render();
    ASSERT_NE(label->texture(), nullptr);
    const Texture* first = label->texture();
    // The texture is the content width rounded up to whole pixels. Taking off 0.001 first absorbs
    // float noise: 80.0004 gives 80, not 81.
    EXPECT_EQ(first->pixelWidth(), static_cast<int>(std::ceil(label->contentSize().width - 1e-3f)));

    label->setPosition(300, 300);
    director().render();
    EXPECT_EQ(label->texture(), first) << "moving does not draw the text again";

    label->setString("Score 10");
    // The old picture stays in place until the render, so several changes in between cost one
    // drawing.
    EXPECT_EQ(label->texture(), first) << "changing the text waits for the next draw";
    director().render();
    EXPECT_NE(label->texture(), first);
    const int oneX = label->texture()->pixelWidth();

    // The design width of 768 now maps to 1536 pixels, two for each unit, so the text needs a
    // sharper picture.
    director().setDesign(768, {1536, 2048});  // a screen of twice the density
    director().render();
    // Each width is rounded up on its own, hence the tolerance of 1: 80.4 becomes 81 and doubles
    // to 162, while 160.8 becomes 161.
    EXPECT_NEAR(label->texture()->pixelWidth(), 2 * oneX, 1);
    // Pixels double but the size in design units does not, so the label keeps its place in the
    // layout.
    EXPECT_FLOAT_EQ(label->texture()->designSize().width, label->texture()->pixelWidth() / 2.0f);
}

// Popups and help pages wait outside the window, or shrunk to nothing, until they are called.
TEST_F(LabelTest, ALabelThatCannotBeSeenIsLaidOutOnlyWhenItComesIntoSight) {
    const Size window = director().visibleSize();
    struct Hidden {
        const char* how;
        std::function<void(Label&)> hide;
    };
    const Hidden cases[] = {
        {"right of the window", [&](Label& l) { l.setPosition(window.width + 200, 100); }},
        {"below the window", [](Label& l) { l.setPosition(100, -200); }},
        {"shrunk to nothing", [](Label& l) {
             l.setPosition(100, 100);
             l.setScale(0);
         }}};
    for (const Hidden& c : cases) {
        // Each case has its own text, so it cannot pick up a picture made for an earlier case.
        auto label = Label::create(std::string("Rule ") + c.how, "CarterOne.ttf", 30);
        // Hidden before it joins the scene, so no render ever sees it in view.
        c.hide(*label);
        scene->addChild(label);
        director().render();
        EXPECT_EQ(label->texture(), nullptr) << c.how;
        // Undoes every way of hiding at once: the scale matters for the last case and the position
        // for the others.
        label->setScale(1);
        label->setPosition(window.width / 2, window.height / 2);
        director().render();
        EXPECT_NE(label->texture(), nullptr) << c.how;
    }
}

TEST_F(LabelTest, IllFormedTextIsShownWithReplacementCharacters) {
    auto label = Label::create(
        "ab\xFF"
        "cd\xE0\x80",
        "Dosis", 24);
    // FF gives one mark. E0 80 gives two, because 80 may not follow E0 and so the pair is not one
    // sequence cut short.
    EXPECT_EQ(label->look().text,
              "ab\xEF\xBF\xBD"
              "cd\xEF\xBF\xBD\xEF\xBF\xBD");
    // The marks must widen the text compared with the four letters alone.
    EXPECT_GT(label->contentSize().width, Label::create("abcd", "Dosis", 24)->contentSize().width);
    scene->addChild(label);
    director().render();
    EXPECT_NE(label->texture(), nullptr);
}

TEST_F(LabelTest, TextColourIsDrawnInAndTheTintMultipliesIt) {
    auto label = Label::create("MMMM", "Dosis", 40);
    // Puts the label's lower left corner at its position, so that the text falls inside the drawn
    // area.
    label->setAnchorPoint({0, 0});
    label->setTextColor({0, 0, 255, 255});
    EXPECT_EQ(draw(*label, {200, 80}).strongest(), Color4B(0, 0, 255, 255));

    label->setTextColor({255, 255, 255, 255});
    // The tint is multiplied in: white (255, 255, 255) times (255, 0, 0) leaves pure red.
    label->setColor({255, 0, 0});
    const Color4B tinted = draw(*label, {200, 80}).strongest();
    EXPECT_EQ(tinted, Color4B(255, 0, 0, 255));
}

// A view may set its labels every frame; only a real change may lay the text out again.
TEST_F(LabelTest, SettingWhatItAlreadyShowsDoesNotDrawTheTextAgain) {
    auto label = Label::create("Coins", "CarterOne.ttf", 30);
    label->setDimensions(200, 40);
    label->setTextColor({255, 200, 0, 255});
    label->enableOutline({0, 0, 0, 255}, 2);
    label->enableShadow({0, 0, 0, 128}, {2, -2});
    scene->addChild(label);
    director().render();
    const Texture* first = label->texture();
    ASSERT_NE(first, nullptr);

    // Repeats each value the label already has, ending with its whole style passed back to itself.
    const std::function<void(Label&)> same[] = {
        [](Label& l) { l.setString("Coins"); },
        [](Label& l) { l.setFontSize(30); },
        [](Label& l) { l.setDimensions(200, 40); },
        [](Label& l) {
            l.setTextColor({255, 200, 0, 255});
        },
        [](Label& l) {
            l.enableOutline({0, 0, 0, 255}, 2);
        },
        [](Label& l) {
            l.enableShadow({0, 0, 0, 128}, {2, -2});
        },
        [](Label& l) { l.setStyle(l.style()); },
    };
    // All the setters run before a single render, so the texture must survive the whole group.
    for (const auto& set : same) set(*label);
    director().render();
    EXPECT_EQ(label->texture(), first);

    // These add up, since the label is not reset between them. Each step is therefore compared
    // with the texture of the step before, not with the first one.
    const std::function<void(Label&)> changes[] = {
        [](Label& l) {
            l.setTextColor({255, 255, 255, 255});
        },
        [](Label& l) {
            l.enableOutline({0, 0, 0, 255}, 3);
        },
        [](Label& l) {
            l.enableShadow({0, 0, 0, 128}, {4, -4});
        },
        [](Label& l) { l.setFontSize(28); },
    };
    for (const auto& change : changes) {
        const Texture* before = label->texture();
        change(*label);
        director().render();
        EXPECT_NE(label->texture(), before);
    }
}

// A board's hundred numbered cells come back on every visit: their pictures are laid out once.
TEST_F(LabelTest, ALabelLaidOutOnceIsNotLaidOutAgainForAnotherWithTheSameTextAndStyle) {
    // Builds labels that agree in font, size and outline, so only the text passed in, or a later
    // change, can tell them apart.
    const auto numbered = [](const char* text) {
        auto l = Label::create(text, "ObelixProIt-cyr.ttf", 25);
        l->enableOutline({0, 0, 0, 255}, 1);
        return l;
    };
    auto first = numbered("42");
    scene->addChild(first);
    director().render();
    ASSERT_NE(first->texture(), nullptr);
    // Remembers the serial and not the pointer, because the label is about to go and a freed
    // address could be used again.
    const uint64_t picture = first->texture()->serial();
    first->removeFromParent();
    first.reset();  // the picture outlives the label that drew it

    // The counter is shared by all labels, so the test compares it before and after and never with
    // a fixed number.
    const long laidOut = RenderCounters::labelsRasterised;
    auto twin = numbered("42");
    scene->addChild(twin);
    director().render();
    ASSERT_NE(twin->texture(), nullptr);
    // The same serial together with an unchanged counter shows that the picture was reused, not
    // drawn again with equal content.
    EXPECT_EQ(twin->texture()->serial(), picture);
    EXPECT_EQ(RenderCounters::labelsRasterised, laidOut);

    // Each entry changes one thing: text, text colour, outline colour or shadow. Any one of them
    // must be enough to need a new picture.
    const std::function<void(Label&)> others[] = {
        [](Label& l) { l.setString("43"); },
        [](Label& l) {
            l.setTextColor({255, 0, 0, 255});
        },
        [](Label& l) {
            l.enableOutline({255, 255, 255, 255}, 1);
        },
        [](Label& l) {
            l.enableShadow({0, 0, 0, 128}, {2, -2});
        },
    };
    for (const auto& other : others) {
        auto label = numbered("42");
        // Applied before the first render, so the label is never drawn in its plain form and the
        // count below stays exact.
        other(*label);
        scene->addChild(label);
        const long before = RenderCounters::labelsRasterised;
        director().render();
        ASSERT_NE(label->texture(), nullptr);
        EXPECT_NE(label->texture()->serial(), picture);
        // Exactly one more: the labels left in the scene by earlier rounds must not be rasterised
        // again.
        EXPECT_EQ(RenderCounters::labelsRasterised, before + 1);
    }
}

}  // namespace
}  // namespace engine
