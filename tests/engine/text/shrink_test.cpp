/*
 * Checks that shrinking overflow picks a font size that fits the box without being needlessly
 * small. The fixture builds a boxed style for a given size and can tell, by a separate measurement
 * without shrinking, whether the text fits at that size. Each case then tests the size that
 * measure() chose, and one slightly larger.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/text/text_layout.h"

namespace engine::text {
namespace {

// A boxHeight of 0 leaves the height unlimited. mustShrink says whether the text is too big for
// the box at the starting size of 40.
struct ShrinkCase {
    const char* name;
    std::string text;
    float boxWidth, boxHeight;
    bool wrap;
    bool mustShrink;
};

void PrintTo(const ShrinkCase& c, std::ostream* os) {
    *os << c.name;
}

class ShrinkToBox : public ::testing::TestWithParam<ShrinkCase> {
  protected:
    static TextStyle boxed(const ShrinkCase& c, float size, Overflow overflow) {
        TextStyle s;
        s.font = "CarterOne.ttf";
        s.size = size;
        s.boxWidth = c.boxWidth;
        s.boxHeight = c.boxHeight;
        s.wrap = c.wrap;
        s.overflow = overflow;
        return s;
    }
    // The text's own extent at `size` when laid out in the box's width but not its height.
    static bool fitsAt(const ShrinkCase& c, float size) {
        // Measured with Overflow::None, so the size asked for is used as it is and the check
        // doesn't rely on the shrinking under test.
        TextStyle s = boxed(c, size, Overflow::None);
        s.boxHeight = 0;
        // With the width set, the result would be the box's width and not the text's, and a line
        // that is too long would go unnoticed.
        if (!c.wrap) s.boxWidth = 0;
        const Metrics m = measure(c.text, s);
        // Wrapped text reports the box's width, so only its height is judged. The 0.05 absorbs
        // rounding.
        return (c.wrap || m.width <= c.boxWidth + 0.05f) &&
               (c.boxHeight == 0 || m.height <= c.boxHeight + 0.05f);
    }
};

TEST_P(ShrinkToBox, FindsTheLargestSizeThatFits) {
    const ShrinkCase& c = GetParam();
    const Metrics m = measure(c.text, boxed(c, 40, Overflow::Shrink));
    EXPECT_FLOAT_EQ(m.width, c.boxWidth);
    if (c.boxHeight > 0) {
        EXPECT_FLOAT_EQ(m.height, c.boxHeight);
    }
    if (!c.mustShrink) {
        // Text that already fits keeps its full size, and there is no larger size to try.
        EXPECT_FLOAT_EQ(m.appliedSize, 40);
        return;
    }
    EXPECT_LT(m.appliedSize, 40);
    EXPECT_TRUE(fitsAt(c, m.appliedSize)) << "size " << m.appliedSize;
    // Together with the line above this brackets the result: if 20 was chosen, the text must fit
    // at 20 and no longer at 21.
    EXPECT_FALSE(fitsAt(c, m.appliedSize * 1.05f)) << "size " << m.appliedSize << " is smaller than needed";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShrinkToBox,
    ::testing::Values(ShrinkCase{"AlreadyFits", "Play", 300, 80, true, false},
                      ShrinkCase{"OneLineTooWide", "Play Online", 120, 0, false, true},
                      ShrinkCase{"OneLineTooWideAndTall", "Coins", 200, 20, false, true},
                      ShrinkCase{"WrappedTooTall", "You have won the tournament, well played", 160, 60, true,
                                 true},
                      ShrinkCase{"LongWordInNarrowBox", "Congratulations", 90, 50, true, true},
                      ShrinkCase{"Hindi", "खेलें ऑनलाइन दोस्तों के साथ", 100, 0, false, true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(TextShrink, LongerTextGetsASmallerSize) {
    TextStyle s;
    s.boxWidth = 150;
    s.boxHeight = 40;
    s.overflow = Overflow::Shrink;
    const float shorter = measure("Player 1 wins", s).appliedSize;
    const float longer = measure("Player 1 wins the whole match", s).appliedSize;
    // In the same box both texts start from the same size, so the longer one must end up smaller.
    EXPECT_LT(longer, shorter);
}

}  // namespace
}  // namespace engine::text
