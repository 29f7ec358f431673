/*
 * Tests the small value types and text helpers of the protocol: picture names, avatars, bounded
 * decimals and UTF-8. The tables pair an input with the expected value, or with an empty optional
 * where the input must be refused. Most refused inputs sit one step away from an accepted one, so
 * a loosened check shows up as a single failing row.
 */
#include "protocol/values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace protocol;

namespace {

// Ten emoji and six dice faces make the sixteen. The match is exact: upper case, another extension
// or a padded number such as emj_07.png is refused.
TEST(ChatPictures, NameTheSixteenFramesOnly) {
    using Kind = ChatPicture::Kind;
    const std::vector<std::pair<std::string, std::optional<ChatPicture>>> rows{
        {"emj_1.png", ChatPicture{Kind::Emoji, 1}},
        {"emj_10.png", ChatPicture{Kind::Emoji, 10}},
        {"red_1.png", ChatPicture{Kind::DiceFace, 1}},
        {"red_6.png", ChatPicture{Kind::DiceFace, 6}},
        {"emj_0.png", std::nullopt},
        {"emj_11.png", std::nullopt},
        {"red_7.png", std::nullopt},
        {"emj_07.png", std::nullopt},
        {"emj_-1.png", std::nullopt},
        {"emj_1.jpg", std::nullopt},
        {"emj_.png", std::nullopt},
        {"EMJ_1.png", std::nullopt},
        {"emj_1.png.png", std::nullopt},
        {".png", std::nullopt},
    };
    for (const auto& [name, expected] : rows) {
        EXPECT_EQ(ChatPicture::fromFrameName(name), expected) << name;
        // An accepted name must also be rebuilt exactly from the parsed picture, which is why
        // padded spellings can't be let in.
        if (expected) {
            EXPECT_EQ(expected->frameName(), name);
        }
    }
}

// Length decides as well as content: 07 is read as 7, but the three digits of 123 name no built-in
// picture.
TEST(Avatars, OneOrTwoDigitsAreBuiltIn) {
    const std::vector<std::pair<std::string, std::optional<int>>> rows{
        {"7", 7},
        {"20", 20},
        {"07", 7},
        {"", std::nullopt},
        {"123", std::nullopt},
        {"-1", std::nullopt},
        {"a", std::nullopt},
        {"1 ", std::nullopt},
    };
    for (const auto& [text, number] : rows) EXPECT_EQ(Avatar{text}.builtIn(), number) << text;
    // 123 is neither built in nor a link, so code that handles avatars must expect a third case.
    EXPECT_FALSE(Avatar{"123"}.isLink());
    EXPECT_TRUE(Avatar{"http://x"}.isLink());
}

// Both bounds are inclusive: 100 passes and 101 doesn't. Leading zeros are accepted here, and a
// number too long for long long gives no value instead of wrapping round.
TEST(Decimals, DigitsWithAnOptionalMinus) {
    const std::vector<std::pair<std::string, std::optional<long long>>> rows{
        {"0", 0},
        {"-1", -1},
        {"100", 100},
        {"007", 7},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1.0", std::nullopt},
        {"0x10", std::nullopt},
        {"101", std::nullopt},
        {"-101", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const auto& [text, value] : rows) EXPECT_EQ(parseDecimal(text, -100, 100), value) << text;
}

TEST(Utf8, WellFormedOnly) {
    // These sit at the edges of the valid ranges; for example ED 9F BF is the last character
    // before the surrogates.
    for (const char* good : {"", "abc", "\xC2\x80", "\xDF\xBF", "\xE0\xA0\x80", "\xED\x9F\xBF",
                             "\xEF\xBF\xBF", "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF"}) {
        EXPECT_TRUE(isValidUtf8(good)) << good;
        // Repair must leave valid text untouched, byte for byte.
        EXPECT_EQ(repairUtf8(good), good);
    }
    for (const char* bad : {"\x80", "\xC1\xBF", "\xE0\x9F\xBF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                            "\xF5\x80\x80\x80", "\xC2", "\xE2\x82", "\xFF"}) {
        EXPECT_FALSE(isValidUtf8(bad)) << bad;
        EXPECT_TRUE(isValidUtf8(repairUtf8(bad)));
    }
    // The cut-off sequence E2 82 yields two replacement characters, one per byte, and the b after
    // it is kept.
    EXPECT_EQ(repairUtf8("a\xE2\x82"
                         "b"),
              "a\xEF\xBF\xBD\xEF\xBF\xBD"
              "b");
}

}  // namespace
