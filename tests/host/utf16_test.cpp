#include "host/utf16.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf16, TextRoundTripsWithCharactersOutsideTheBasicPlane) {
    for (const std::string text : {"", "plain", "Ana María", "कमरा", "😀 and 🎲", "𝄞\u00e9\u4e2d"}) {
        EXPECT_EQ(host::utf16ToUtf8(host::utf8ToUtf16(text)), text);
    }
    EXPECT_EQ(host::utf8ToUtf16("😀"), u"\xD83D\xDE00");  // one surrogate pair, not two encoded halves
    EXPECT_EQ(host::utf16ToUtf8(u"\xD83C\xDFB2"), "🎲");
}

TEST(Utf16, MalformedInputBecomesReplacementCharactersAndTheRestSurvives) {
    const struct {
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"a\xff"
         "b",
         u"a\xFFFD"
         "b"},
        {"\xc0\xaf", u"\xFFFD\xFFFD"},                      // overlong "/"
        {"\xed\xa0\x80!", u"\xFFFD\xFFFD\xFFFD!"},          // an encoded surrogate (Java's own modified form)
        {"\xf4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"},  // past U+10FFFF
        {"ok\xe0\xa4", u"ok\xFFFD\xFFFD"},                  // cut inside a character
    };
    for (const auto& c : cases) EXPECT_EQ(host::utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(host::utf16ToUtf8(u"x\xD83D"), "x\uFFFD");  // a high surrogate at the end
    EXPECT_EQ(host::utf16ToUtf8(u"\xDE00y"), "\uFFFDy");  // a low surrogate alone
    EXPECT_EQ(host::utf16ToUtf8(u"\xD83Dz"), "\uFFFDz");  // a high surrogate before a plain unit
}

}  // namespace
