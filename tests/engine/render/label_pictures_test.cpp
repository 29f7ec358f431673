/*
 * Checks that a byte-limited store of label textures drops the least recently used one when
 * another arrives.
 */
#include "engine/render/label_pictures.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TexturePtr tenByTen() {
    // Costs 400 bytes at four a pixel; it is never drawn, so it needs neither renderer nor pixel
    // data.
    return std::make_shared<Texture>(nullptr, 10, 10, std::span<const uint8_t>{}, 1.0f);
}

TEST(LabelPictures, KeepsTheMostRecentlyUsedWithinItsBudget) {
    LabelPictures pictures(std::size_t{3} * 400);  // three pictures of 10 x 10
    for (const char* key : {"a", "b", "c"}) pictures.store(key, tenByTen());
    ASSERT_NE(pictures.find("a"), nullptr);  // now the most recently used
    pictures.store("d", tenByTen());
    EXPECT_EQ(pictures.find("b"), nullptr) << "the least recently used goes first";
    for (const char* key : {"a", "c", "d"}) EXPECT_NE(pictures.find(key), nullptr) << key;
    EXPECT_EQ(pictures.bytes(), 3u * 400);
}

}  // namespace
}  // namespace engine
