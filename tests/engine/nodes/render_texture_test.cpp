/*
 * Checks a RenderTexture both as a file and as a node: a tree is rendered into it, then it is
 * saved and decoded again, or drawn into a second texture whose pixels are read.
 */
#include "engine/nodes/render_texture.h"

#include <gtest/gtest.h>

#include "../engine_fixture.h"
#include "engine/core/scene.h"
#include "engine/io/files.h"
#include "node_pictures.h"

namespace engine {
namespace {

using testing::EngineFixture;
using testing::Pixels;
using RenderTextureTest = EngineFixture;

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kClear{0, 0, 0, 0};

TEST_F(RenderTextureTest, SavesADecodablePngOfItsPixelSizeTopRowFirst) {
    // Two pixels a unit turn 40 x 20 units into 80 x 40 pixels.
    auto picture = RenderTexture::create({40, 20}, 2);
    auto band = Node::make<LayerColor>(kRed, Size{40, 10});
    band->setPosition(0, 10);  // the upper half
    picture->render(*band);

    ASSERT_TRUE(picture->saveToFile("shot.png"));
    const auto bytes = readFile(dir() / "data" / "shot.png");
    ASSERT_TRUE(bytes);
    const auto image = decodeImage(*bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 80);
    EXPECT_EQ(image->height, 40);
    const auto pixel = [&](int x, int y) {
        const uint8_t* p = image->rgba.data() + (static_cast<size_t>(y) * image->width + x) * 4;
        return Color4B{p[0], p[1], p[2], p[3]};
    };
    // Rows count from the top here, so the band at y 10 to 20 fills rows 0 to 19; an upside-down
    // file would swap these two results.
    EXPECT_EQ(pixel(40, 2), kRed);
    EXPECT_EQ(pixel(40, 37), kClear);
}

TEST_F(RenderTextureTest, ShowsWhatWasDrawnAsAPictureWhereItStands) {
    auto inner = RenderTexture::create({20, 20});
    auto square = Node::make<LayerColor>(kRed, Size{20, 20});
    inner->render(*square);

    auto holder = Node::make<Node>();
    inner->setPosition(30, 70);  // centred there
    inner->setOpacity(128);
    holder->addChild(inner);
    auto outer = RenderTexture::create({100, 100});
    outer->render(*holder);

    const Pixels pixels(*outer, sdl_);
    // The picture covers x 20 to 40 and y 60 to 80. Opacity lowers only the alpha, as colours are
    // read back straight, and (30, 30) is where a vertical flip would put it.
    const Color4B inside = pixels.at(30, 70);
    EXPECT_EQ(inside.r, 255);
    EXPECT_NEAR(inside.a, 128, 2);
    EXPECT_EQ(pixels.at(30, 30).a, 0);
    EXPECT_EQ(pixels.at(45, 70).a, 0);
}

}  // namespace
}  // namespace engine
