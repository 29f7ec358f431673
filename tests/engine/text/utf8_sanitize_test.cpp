/*
 * Pins down how ill-formed UTF-8 is repaired, first on the bytes themselves and then through
 * measuring and drawing. The table compares sanitizeUtf8 with exact expected strings, and the last
 * test checks that raw bad text behaves like its repaired form and leaves the GLib-based libraries
 * quiet.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/text/text_layout.h"
#include "text_test_support.h"

namespace engine::text {
namespace {

const std::string kFffd = "\xEF\xBF\xBD";

struct SanitizeCase {
    const char* name;
    std::string input;
    std::string expected;
};

// GoogleTest finds this overload by argument type and prints the case's name in place of its raw
// bytes.
void PrintTo(const SanitizeCase& c, std::ostream* os) {
    *os << c.name;
}

class SanitizeUtf8 : public ::testing::TestWithParam<SanitizeCase> {};

TEST_P(SanitizeUtf8, ReplacesEachBadSequenceOnce) {
    EXPECT_EQ(sanitizeUtf8(GetParam().input), GetParam().expected);
}

// The number of marks depends on how far a sequence was valid. E2 82 is a correct start cut short,
// so it becomes one mark. In E0 80 AF the 80 may not follow E0, so none of the bytes belong
// together and each gets its own mark, three in all.
INSTANTIATE_TEST_SUITE_P(
    Cases, SanitizeUtf8,
    ::testing::Values(SanitizeCase{"WellFormedKeptAsIs", "Ana \xC3\xA9 \xE0\xA4\x96 \xF0\x9F\x98\x80",
                                   "Ana \xC3\xA9 \xE0\xA4\x96 \xF0\x9F\x98\x80"},
                      SanitizeCase{"StrayByte",
                                   "a\xFF"
                                   "b",
                                   "a" + kFffd + "b"},
                      SanitizeCase{"EachStrayContinuation", "\x80\x80", kFffd + kFffd},
                      SanitizeCase{"TruncatedAtEnd", "ab\xE2\x82", "ab" + kFffd},
                      SanitizeCase{"TruncatedBeforeAscii",
                                   "\xF0\x9F\x98"
                                   "x",
                                   kFffd + "x"},
                      SanitizeCase{"TruncatedBeforeLead", "\xE2\x82\xE2\x82\xAC", kFffd + "\xE2\x82\xAC"},
                      SanitizeCase{"Overlong", "\xC0\xAF", kFffd + kFffd},
                      SanitizeCase{"OverlongThreeBytes", "\xE0\x80\xAF", kFffd + kFffd + kFffd},
                      SanitizeCase{"Surrogate", "\xED\xA0\x80", kFffd + kFffd + kFffd},
                      SanitizeCase{"BeyondUnicode", "\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd},
                      SanitizeCase{"LastCodePointKept", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
                      SanitizeCase{"Empty", "", ""}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(TextInvalidUtf8, MeasuresAndDrawsAsItsReplacementWithoutLibraryWarnings) {
    // Declared first, so that it is already counting when the text is measured and drawn.
    const testing::LibraryWarnings warnings;
    TextStyle style;
    // The NUL is added as a char because one inside the literal would end the string there.
    const std::string bad = std::string("Ra\xFFj\xC3") + '\0' + "u";
    // FF, the cut-short C3 and the NUL become one mark each; the C3 does not swallow the NUL after
    // it.
    const std::string replaced = "Ra" + kFffd + "j" + kFffd + kFffd + "u";

    const Metrics got = measure(bad, style);
    const Metrics want = measure(replaced, style);
    EXPECT_FLOAT_EQ(got.width, want.width);
    EXPECT_FLOAT_EQ(got.height, want.height);
    // Bad bytes must take up room as visible marks, not vanish.
    EXPECT_GT(got.width, measure("Raju", style).width);

    const Bitmap bitmap = rasterize(bad, style, 2);
    EXPECT_FALSE(testing::inkBounds(bitmap).empty);
    EXPECT_EQ(warnings.count(), 0);
}

}  // namespace
}  // namespace engine::text
