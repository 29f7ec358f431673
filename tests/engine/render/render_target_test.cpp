/*
 * Renders a node into an offscreen target, saves it as a PNG and decodes that file again, to check
 * its size and row order from outside the renderer.
 */
#include "engine/render/render_target.h"

#include <gtest/gtest.h>

#include "../engine_fixture.h"
#include "../nodes/node_pictures.h"
#include "engine/core/scene.h"
#include "engine/io/files.h"

namespace engine {
namespace {

using testing::EngineFixture;
using testing::Picture;
using RenderTargetTest = EngineFixture;

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kClear{0, 0, 0, 0};

TEST_F(RenderTargetTest, SavesADecodablePngOfItsPixelSizeTopRowFirst) {
    // 40 x 20 units at a scale of 2 make 80 x 40 pixels.
    Picture picture({40, 20}, 2);
    auto band = Node::make<LayerColor>(kRed, Size{40, 10});
    band->setPosition(0, 10);  // the upper half
    picture.render(*band);

    const auto path = dir() / "shot.png";
    ASSERT_TRUE(picture.target().savePng(path.string(), sdl_));
    const auto bytes = readFile(path);
    ASSERT_TRUE(bytes);
    const auto image = decodeImage(*bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 80);
    EXPECT_EQ(image->height, 40);
    const auto pixel = [&](int x, int y) {
        // Row 0 is the top here, while node positions count upwards: the band fills rows 0 to 19,
        // so row 37 is clear.
        const uint8_t* p = image->rgba.data() + (static_cast<size_t>(y) * image->width + x) * 4;
        return Color4B{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(pixel(40, 2), kRed);
    EXPECT_EQ(pixel(40, 37), kClear);
}

}  // namespace
}  // namespace engine
