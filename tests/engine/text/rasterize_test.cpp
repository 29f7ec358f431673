/*
 * Draws text into bitmaps and inspects the pixels: their number against the measured size, where
 * the ink lies, and which colours occur. Helpers from the test support header find the ink's
 * bounds and count pixels near a colour. Expected positions are worked out from style units times
 * the pixel scale, with a few pixels of tolerance for smoothed edges. The last tests cover empty
 * text and unusable scales.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/text/text_layout.h"
#include "text_test_support.h"

namespace engine::text {
namespace {

using testing::inkBounds;

// A box of 200 x 80 leaves plenty of space around a short word, so a change of alignment moves the
// ink clearly.
TextStyle boxedStyle(HAlign h, VAlign v) {
    TextStyle s;
    s.boxWidth = 200;
    s.boxHeight = 80;
    s.hAlign = h;
    s.vAlign = v;
    return s;
}

struct SizeCase {
    const char* name;
    std::string text;
    TextStyle style;
    // Bitmap pixels for each unit of the style.
    float scale;
};

// Shows the case's name in GoogleTest's messages; it must share a namespace with SizeCase to be
// found.
void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.name;
}

class RasterizeSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(RasterizeSize, BitmapCoversTheMeasuredContentAndIsPremultiplied) {
    const SizeCase& c = GetParam();
    const Metrics m = measure(c.text, c.style);
    const Bitmap b = rasterize(c.text, c.style, c.scale);
    // A fraction of a pixel rounds up, give or take one. The 200 x 80 box at 2.25 comes to 450 x
    // 180.
    EXPECT_NEAR(b.width, std::ceil(m.width * c.scale), 1);
    EXPECT_NEAR(b.height, std::ceil(m.height * c.scale), 1);
    // The tolerance above would accept a bitmap one pixel short; this makes sure that the
    // content's right edge is not cut off.
    EXPECT_GE(b.width, m.width * c.scale - 0.01);
    ASSERT_EQ(b.rgba.size(), static_cast<size_t>(b.width) * b.height * 4);
    for (size_t i = 0; i < b.rgba.size(); i += 4) {
        // With premultiplied alpha a colour channel can't exceed its pixel's alpha. Straight alpha
        // would break this at the smoothed edges of bright text.
        ASSERT_LE(std::max({b.rgba[i], b.rgba[i + 1], b.rgba[i + 2]}), b.rgba[i + 3]) << "pixel " << i / 4;
    }
    EXPECT_FALSE(inkBounds(b).empty);
}

// Uses outline, offset and blur together, so the bitmap has to hold all three kinds of growth at
// once.
TextStyle decorated() {
    TextStyle s;
    s.color = {250, 200, 40, 255};
    s.outline = {{90, 20, 0, 255}, 2};
    s.shadow = Shadow{{0, 0, 0, 160}, 2, -2, 3};
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RasterizeSize,
    ::testing::Values(SizeCase{"Unscaled", "Play", TextStyle{}, 1},
                      SizeCase{"Doubled", "Play", TextStyle{}, 2},
                      SizeCase{"Decorated", "Play", decorated(), 1.5f},
                      SizeCase{"Boxed", "Play", boxedStyle(HAlign::Center, VAlign::Center), 2.25f},
                      SizeCase{"TwoLinesDecorated", "Snakes\n& Ladders", decorated(), 3}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(TextRasterize, AlignmentMovesTheInkAcrossTheBox) {
    const float scale = 2;
    const auto ink = [&](HAlign h, VAlign v) { return inkBounds(rasterize("Hi", boxedStyle(h, v), scale)); };
    const auto left = ink(HAlign::Left, VAlign::Top);
    const auto center = ink(HAlign::Center, VAlign::Center);
    const auto right = ink(HAlign::Right, VAlign::Bottom);
    // The box in bitmap pixels: 400 x 160.
    const int boxW = 200 * 2;
    const int boxH = 80 * 2;
    EXPECT_LT(left.left, 8);
    EXPECT_NEAR((center.left + center.right) / 2.0, boxW / 2.0, 6);
    EXPECT_GT(right.right, boxW - 8);
    // Rows count downwards from the top, so a smaller number lies higher.
    EXPECT_LT(left.top, center.top);
    EXPECT_LT(center.top, right.top);
    EXPECT_GT(right.bottom, boxH - 24);  // the descender's room stays below the baseline
    // Moving the word must not change its shape, so the ink is equally wide at both ends of the
    // box.
    EXPECT_EQ(left.width(), right.width());
}

TEST(TextRasterize, WrappedLinesAreAlignedEachOnItsOwn) {
    TextStyle s = boxedStyle(HAlign::Right, VAlign::Top);
    s.boxWidth = 120;
    const Bitmap b = rasterize("a\nlonger line", s, 1);
    // The short first line ends at the right edge, like the long one.
    const auto firstLine = testing::inkBoundsInRows(b, 0, 25);
    // Aligned only as a block, the short line would start level with the long one, near the left.
    // Aligned by itself, it lies wholly in the right half.
    EXPECT_GT(firstLine.left, b.width / 2);
    EXPECT_GT(firstLine.right, b.width - 6);
}

TEST(TextRasterize, OutlineAndShadowEnlargeTheInkInTheirColours) {
    TextStyle plain;
    plain.color = {255, 255, 255, 255};
    TextStyle outlined = plain;
    outlined.outline = {{255, 0, 0, 255}, 3};
    TextStyle shadowed = plain;
    shadowed.shadow = Shadow{{0, 0, 255, 255}, 4, -4, 0};
    TextStyle blurred = shadowed;
    // Copied from the shadowed style, so that the blur is the only difference between the two.
    blurred.shadow->blur = 4;

    const Bitmap p = rasterize("Ludo", plain, 2);
    const Bitmap o = rasterize("Ludo", outlined, 2);
    const Bitmap s = rasterize("Ludo", shadowed, 2);
    const Bitmap sb = rasterize("Ludo", blurred, 2);
    const auto pi = inkBounds(p);
    const auto oi = inkBounds(o);
    const auto si = inkBounds(s);
    const auto bi = inkBounds(sb, 8);
    // 3 units on each of two sides, at 2 pixels a unit, make 12 pixels.
    EXPECT_NEAR(oi.width(), pi.width() + 12, 3);
    EXPECT_NEAR(oi.height(), pi.height() + 12, 3);
    // The shadow is moved by 4 units, which at 2 pixels a unit adds 8 on one side only.
    EXPECT_NEAR(si.width(), pi.width() + 8, 2);
    EXPECT_NEAR(si.height(), pi.height() + 8, 2);
    EXPECT_GT(bi.width(), si.width() + 4);
    // The plain text serves as a control: the red counted below can only come from the outline.
    EXPECT_EQ(testing::countNear(p, {255, 0, 0, 255}), 0);
    EXPECT_GT(testing::countNear(o, {255, 0, 0, 255}), 100);
    EXPECT_GT(testing::countNear(s, {0, 0, 255, 255}), 100);
    // White must still be there, so the shadow lies behind the letters and does not cover them.
    EXPECT_GT(testing::countNear(s, {255, 255, 255, 255}), 100);
}

TEST(TextRasterize, InkScalesWithThePixelScale) {
    const auto one = inkBounds(rasterize("Ladder", TextStyle{}, 1));
    const auto three = inkBounds(rasterize("Ladder", TextStyle{}, 3));
    // An error of one pixel at the edge of the small bitmap counts three times here, hence the
    // tolerance of 4.
    EXPECT_NEAR(three.width(), one.width() * 3, 4);
    EXPECT_NEAR(three.height(), one.height() * 3, 4);
}

TEST(TextRasterize, HindiDrawsInk) {
    const Bitmap b = rasterize("खेलें", TextStyle{}, 2);
    const auto ink = inkBounds(b);
    ASSERT_FALSE(ink.empty);
    // At 2 pixels a unit this asks for ink more than 12 units wide and high, beyond a stray dot or
    // mark.
    EXPECT_GT(ink.width(), 24);
    EXPECT_GT(ink.height(), 24);
}

TEST(TextRasterize, EmojiInANameKeepsItsColours) {
    TextStyle s;
    s.color = {255, 255, 255, 255};
    const Bitmap b = rasterize("Ana \xF0\x9F\x98\x80", s, 2);
    int coloured = 0;
    for (size_t i = 0; i < b.rgba.size(); i += 4) {
        const int r = b.rgba[i];
        const int g = b.rgba[i + 1];
        const int bl = b.rgba[i + 2];
        // White text has equal red, green and blue even at its smoothed edges, so a spread above
        // 60 in a mostly opaque pixel must come from the emoji's own colours.
        if (b.rgba[i + 3] > 128 && std::max({r, g, bl}) - std::min({r, g, bl}) > 60) ++coloured;
    }
    EXPECT_GT(coloured, 50);
    // The same name without the emoji holds no such yellow.
    EXPECT_EQ(testing::countNear(rasterize("Ana", s, 2), {255, 200, 0, 255}), 0);
}

TEST(TextRasterize, ClampCutsLinesThatDoNotFit) {
    TextStyle s;
    const float line = measure("x", s).height;
    s.boxWidth = 200;
    // One and a half lines: the second line begins inside the box but does not fit.
    s.boxHeight = line * 1.5f;
    s.vAlign = VAlign::Top;
    TextStyle clamp = s;
    clamp.overflow = Overflow::Clamp;
    // Unclamped, the top of the second line shows at the bottom of the box.
    const auto loose = inkBounds(rasterize("x\nH", s, 1));
    const auto clamped = inkBounds(rasterize("x\nH", clamp, 1));
    EXPECT_GT(loose.bottom, line * 1.4f);
    // With clamping the second line disappears entirely, so the ink ends within the first.
    EXPECT_LT(clamped.bottom, line);
}

TEST(TextRasterize, EmptyTextGivesAnEmptyOrClearBitmap) {
    const Bitmap none = rasterize("", TextStyle{}, 2);
    EXPECT_EQ(none.width, 0);
    EXPECT_EQ(none.height, 0);
    EXPECT_TRUE(none.rgba.empty());
    const Bitmap boxed = rasterize("", boxedStyle(HAlign::Left, VAlign::Top), 2);
    // The box still sets the size when there is no text: 200 x 80 at a scale of 2, without ink.
    EXPECT_EQ(boxed.width, 400);
    EXPECT_EQ(boxed.height, 160);
    EXPECT_TRUE(inkBounds(boxed, 1).empty);
}

TEST(TextRasterize, BadPixelScaleGivesAnEmptyBitmap) {
    // Zero, negative, NaN and infinite scales must each give an empty bitmap, not a huge or failed
    // allocation.
    for (float scale : {0.0f, -1.0f, std::nanf(""), INFINITY}) {
        const Bitmap b = rasterize("Play", TextStyle{}, scale);
        EXPECT_EQ(b.width, 0);
        EXPECT_TRUE(b.rgba.empty());
    }
}

}  // namespace
}  // namespace engine::text
