/*
 * Checks the size that measure() reports for a text and a style: the text's own extent, or the box
 * where one is set, with wrapping, line spacing, clamping and decoration taken into account. Most
 * checks compare two measurements instead of fixed numbers, because exact widths depend on the
 * font. One test measures pairs of styles in turn to show that no remembered result answers for a
 * different style, and the last one exercises the cache class on its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "engine/text/measure_cache.h"
#include "engine/text/text_layout.h"

namespace engine::text {
namespace {

// Starts from the default style, so each case spells out only what differs. The change runs before
// this returns, so a lambda may capture locals by reference.
TextStyle styleWith(const std::function<void(TextStyle&)>& change) {
    TextStyle style;
    change(style);
    return style;
}

const std::string kLong = "Congratulations, you have won the tournament";

struct BoxCase {
    const char* name;
    std::string text;
    TextStyle style;
    float width, height;  // < 0: the same as the text measured without any box
};

// Lets GoogleTest name the case in a failure instead of dumping its bytes; lookup needs it in the
// namespace of BoxCase.
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

class MeasureBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MeasureBox, ContentSizeIsTheBoxWhereOneIsSet) {
    const BoxCase& c = GetParam();
    TextStyle unboxed = c.style;
    // A box dimension of 0 means no limit, so this gives the text's own extent for the sides
    // marked negative.
    unboxed.boxWidth = unboxed.boxHeight = 0;
    const Metrics free = measure(c.text, unboxed);
    const Metrics m = measure(c.text, c.style);
    EXPECT_FLOAT_EQ(m.width, c.width < 0 ? free.width : c.width);
    EXPECT_FLOAT_EQ(m.height, c.height < 0 ? free.height : c.height);
}

// Each dimension is judged by itself: "WidthOnly" expects a width of 300 and the free height. A
// box that is too small, 50 x 20 for the long sentence, is still reported as 50 x 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeasureBox,
    ::testing::Values(
        BoxCase{"WidthOnly", "Play", styleWith([](TextStyle& s) { s.boxWidth = 300; }), 300, -1},
        BoxCase{"HeightOnly", "Play", styleWith([](TextStyle& s) { s.boxHeight = 90; }), -1, 90},
        BoxCase{"Both", "Play", styleWith([](TextStyle& s) { s.boxWidth = 300, s.boxHeight = 90; }), 300, 90},
        BoxCase{"OverflowKeepsTheBox", kLong,
                styleWith([](TextStyle& s) { s.boxWidth = 50, s.boxHeight = 20; }), 50, 20},
        BoxCase{"ResizeHeightKeepsATallEnoughBox", "Play", styleWith([](TextStyle& s) {
                    // ResizeHeight only ever enlarges: one line is lower than 90, so 90 stays.
                    s.boxWidth = 300, s.boxHeight = 90, s.overflow = Overflow::ResizeHeight;
                }),
                300, 90}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(TextMeasure, UnboxedTextHasItsOwnExtent) {
    const Metrics m = measure("Play Online", TextStyle{});
    EXPECT_EQ(m.lines, 1);
    // 24 is the default size, and nothing here asks for it to be reduced.
    EXPECT_FLOAT_EQ(m.appliedSize, 24);
    EXPECT_GT(m.width, 24 * 2);
    // Eleven characters, each less than one font size wide on average, stay below 264.
    EXPECT_LT(m.width, 24 * 11);
    EXPECT_GE(m.height, 24);
    EXPECT_LT(m.height, 24 * 2);
    EXPECT_GT(measure("Play Online Now", TextStyle{}).width, m.width);
}

TEST(TextMeasure, ResizeHeightGrowsToHoldEveryLine) {
    const TextStyle grow = styleWith(
        [](TextStyle& s) { s.boxWidth = 120, s.boxHeight = 10, s.overflow = Overflow::ResizeHeight; });
    const Metrics m = measure(kLong, grow);
    EXPECT_FLOAT_EQ(m.width, 120);
    EXPECT_GT(m.lines, 2);
    // The box height of 10 is too low for a single line, so it must grow to what the same text
    // takes when only its width is limited.
    EXPECT_FLOAT_EQ(m.height, measure(kLong, styleWith([](TextStyle& s) { s.boxWidth = 120; })).height);
}

TEST(TextMeasure, WrapBreaksIntoMoreLinesWithinTheBoxWidth) {
    const TextStyle wrapped = styleWith([](TextStyle& s) { s.boxWidth = 100; });
    TextStyle single = wrapped;
    // Without wrapping the sentence stays on one line and runs past the 100 units of the box.
    single.wrap = false;
    const Metrics w = measure(kLong, wrapped);
    const Metrics s = measure(kLong, single);
    EXPECT_EQ(s.lines, 1);
    EXPECT_GT(w.lines, 2);
    EXPECT_GT(w.height, s.height * 2);
    // Without a box there is nothing to wrap at.
    EXPECT_EQ(measure(kLong, TextStyle{}).lines, 1);
    // An explicit line break counts even when there is no box.
    EXPECT_EQ(measure("one\ntwo", TextStyle{}).lines, 2);
}

TEST(TextMeasure, LineSpacingAddsBetweenLinesOnly) {
    const float oneGap = measure("one\ntwo", styleWith([](TextStyle& s) { s.lineSpacing = 10; })).height -
                         measure("one\ntwo", TextStyle{}).height;
    // Two lines have one gap, so a spacing of 10 adds 10 and not 20; a single line, checked next,
    // gains nothing.
    EXPECT_NEAR(oneGap, 10, 0.05);
    EXPECT_NEAR(measure("one", styleWith([](TextStyle& s) { s.lineSpacing = 10; })).height,
                measure("one", TextStyle{}).height, 0.05);
}

TEST(TextMeasure, ClampKeepsOnlyWholeLines) {
    const float lineHeight = measure("one", TextStyle{}).height;
    const TextStyle clamp = styleWith([&](TextStyle& s) {
        // Room for two and a half lines: the third would be cut, so only two of the four are kept.
        s.boxWidth = 400, s.boxHeight = lineHeight * 2.5f, s.overflow = Overflow::Clamp;
    });
    const Metrics m = measure("one\ntwo\nthree\nfour", clamp);
    EXPECT_EQ(m.lines, 2);
    // The content keeps the height of the box, not that of the two lines left in it.
    EXPECT_FLOAT_EQ(m.height, clamp.boxHeight);
    TextStyle tooLow = clamp;
    tooLow.boxHeight = lineHeight / 2;
    // Where not even one line fits, none is kept; the first line gets no exception.
    EXPECT_EQ(measure("one\ntwo", tooLow).lines, 0);
}

TEST(TextMeasure, OutlineAndShadowEnlargeTheContent) {
    const Metrics plain = measure("Ludo", TextStyle{});
    const Metrics outlined = measure("Ludo", styleWith([](TextStyle& s) { s.outline.width = 3; }));
    // An outline of 3 widens the text on both sides, hence 6 in each direction.
    EXPECT_NEAR(outlined.width, plain.width + 6, 0.01);
    EXPECT_NEAR(outlined.height, plain.height + 6, 0.01);
    const Metrics shadowed = measure("Ludo", styleWith([](TextStyle& s) {
                                         // The offsets are 2 and -3 and the blur is 0. A shadow
                                         // sticks out on one side only, so the content grows by
                                         // the size of each offset whatever its sign: 2 in width,
                                         // 3 in height.
                                         s.shadow = Shadow{{}, 2, -3, 0};
                                     }));
    EXPECT_NEAR(shadowed.width, plain.width + 2, 0.01);
    EXPECT_NEAR(shadowed.height, plain.height + 3, 0.01);
    const Metrics blurred = measure("Ludo", styleWith([](TextStyle& s) { s.shadow = Shadow{{}, 0, 0, 4}; }));
    // A blur of 4 spreads to both sides and adds 8, even without an offset.
    EXPECT_NEAR(blurred.width, plain.width + 8, 0.01);
}

TEST(TextMeasure, EmptyTextIsZeroOrTheBox) {
    // Without text the outline adds nothing either; otherwise the width would be 4.
    const Metrics none = measure("", styleWith([](TextStyle& s) { s.outline.width = 2; }));
    EXPECT_EQ(none.width, 0);
    EXPECT_EQ(none.height, 0);
    EXPECT_EQ(none.lines, 0);
    const Metrics boxed = measure("", styleWith([](TextStyle& s) { s.boxWidth = 80, s.boxHeight = 30; }));
    EXPECT_EQ(boxed.width, 80);
    EXPECT_EQ(boxed.height, 30);
}

TEST(TextMeasure, NonsenseNumbersGiveFiniteSizes) {
    const float nan = std::nanf("");
    for (const TextStyle& style : {styleWith([&](TextStyle& s) { s.size = nan; }),
                                   styleWith([](TextStyle& s) { s.size = -5, s.boxWidth = -10; }),
                                   styleWith([](TextStyle& s) { s.size = 1e9f, s.outline.width = 1e9f; }),
                                   styleWith([&](TextStyle& s) {
                                       // NaN offsets and a negative blur together, so a shadow can
                                       // neither spread NaN into the size nor shrink it.
                                       s.shadow = Shadow{{}, nan, nan, -1};
                                   })}) {
        const Metrics m = measure("Play", style);
        // The comparisons with 0 below would let infinity pass, so finiteness is checked by
        // itself.
        EXPECT_TRUE(std::isfinite(m.width) && std::isfinite(m.height));
        EXPECT_GE(m.width, 0);
        EXPECT_GE(m.height, 0);
    }
}

// A cached measurement must never answer for a style that measures differently.
TEST(TextMeasure, EveryStyleFieldThatMattersIsRemembered) {
    using Change = std::function<void(TextStyle&)>;
    // Wrapping and overflow change nothing without a box. At 60 x 10 this one is too narrow and
    // too low for the text, so both show.
    const auto box = [](TextStyle& s) { s.boxWidth = 60, s.boxHeight = 10; };
    // The two styles of a pair differ in one setting only. The bold pair names arial.ttf on both
    // sides, so that the weight alone can account for a difference.
    const std::pair<Change, Change> pairs[] = {
        {[](TextStyle&) {}, [](TextStyle& s) { s.size = 30; }},
        {[](TextStyle&) {}, [](TextStyle& s) { s.font = "CarterOne.ttf"; }},
        {[](TextStyle&) {}, [](TextStyle& s) { s.boxWidth = 500; }},
        {[](TextStyle&) {}, [](TextStyle& s) { s.boxHeight = 500; }},
        {[](TextStyle&) {}, [](TextStyle& s) { s.outline.width = 1; }},
        {[](TextStyle&) {}, [](TextStyle& s) { s.shadow = Shadow{}; }},
        {[](TextStyle&) {}, [](TextStyle& s) { s.lineSpacing = 5; }},
        {[](TextStyle& s) { s.font = "arial.ttf"; },
         [](TextStyle& s) { s.font = "arial.ttf", s.bold = true; }},
        {box, [&](TextStyle& s) { box(s), s.wrap = false; }},
        {box, [&](TextStyle& s) { box(s), s.overflow = Overflow::ResizeHeight; }},
    };
    // The line break is there for the line spacing pair, which a single line could not tell apart.
    const std::string text = "Snakes and\nLadders";
    for (size_t i = 0; i < std::size(pairs); ++i) {
        SCOPED_TRACE(i);
        const Metrics first = measure(text, styleWith(pairs[i].first));
        // Measured straight after the first with the same text: a cache key that left out the
        // changed field would return the first result here and fail the check below.
        const Metrics second = measure(text, styleWith(pairs[i].second));
        EXPECT_TRUE(first.width != second.width || first.height != second.height ||
                    first.lines != second.lines);
    }
}

TEST(TextMeasureCache, ForgetsTheLeastRecentlyUsedFirst) {
    // The capacity counts entries, so two fit.
    MeasureCache cache(2);
    cache.store("a", Metrics{1, 1, 24, 1});
    cache.store("b", Metrics{2, 2, 24, 1});
    // Finding an entry counts as using it, which makes "b" the oldest when "c" needs room.
    EXPECT_EQ(cache.find("a")->width, 1);
    cache.store("c", Metrics{3, 3, 24, 1});
    EXPECT_FALSE(cache.find("b"));
    EXPECT_EQ(cache.find("a")->width, 1);
    EXPECT_EQ(cache.find("c")->width, 3);
}

}  // namespace
}  // namespace engine::text
