/*
 * Checks base64 in both directions on plain strings, then the decoder's tolerance and its
 * refusals, which it reports as nullopt.
 */
#include "engine/io/base64.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::vector<uint8_t> bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// The RFC 4648 test vectors, both ways.
TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(encodeBase64(bytesOf(plain)), encoded);
        EXPECT_EQ(decodeBase64(encoded), bytesOf(plain)) << encoded;
    }
    EXPECT_EQ(decodeBase64("\tZm9v\n  YmFy\r\n"), bytesOf("foobar"));
    EXPECT_EQ(decodeBase64("Zm8"), bytesOf("fo"));  // padding may be left out
    // These two symbols are 62 and 63, so the bits 111110 111111 111110 111111 regroup into fb ff
    // bf.
    EXPECT_EQ(decodeBase64("+/+/"), (std::vector<uint8_t>{0xfb, 0xff, 0xbf}));
}

TEST(Base64, RejectsMalformedText) {
    // Covers a lone symbol, which carries only 6 bits, misplaced or miscounted padding, and the
    // URL alphabet's '-' and '_'.
    for (const std::string_view bad :
         {"Z", "Zg=", "Zg===", "Z===", "Zg==Zg==", "Zm9v=", "Zm-v", "Zm9v_", "Zg=a"}) {
        EXPECT_EQ(decodeBase64(bad), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace engine
