#include "engine/nodes/scale9_sprite.h"

#include <gtest/gtest.h>

#include <array>

#include "../engine_fixture.h"
#include "node_pictures.h"

namespace engine {
namespace {

using testing::EngineFixture;
using testing::Picture;
using testing::Pixels;

class Scale9SpriteTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // 30 x 30 design units at the asset sharpness of two pixels a unit.
        testing::writeSolidPicture(dir() / "assets", "frame.png", 60, 60, {255, 255, 255, 255});
    }
};

struct GridCase {
    Rect insets;
    Size size;
    std::array<float, 4> xs{}, ys{};  // where the cuts fall in the node
    std::array<float, 4> us{}, vs{};  // and in the picture, v from the top, rows from the bottom
};

TEST_F(Scale9SpriteTest, CornersKeepTheirSizeWhileEdgesAndMiddleStretch) {
    const GridCase cases[] = {
        // Default: a third of each side, so 10-unit corners.
        {{},
         {100, 50},
         {0, 10, 90, 100},
         {0, 10, 40, 50},
         {0, 1 / 3.f, 2 / 3.f, 1},
         {1, 2 / 3.f, 1 / 3.f, 0}},
        // Insets from the top left: 5 left, 5 right, 8 on top, 12 below.
        {{5, 8, 20, 10},
         {60, 200},
         {0, 5, 55, 60},
         {0, 12, 192, 200},
         {0, 1 / 6.f, 5 / 6.f, 1},
         {1, 18 / 30.f, 8 / 30.f, 0}},
        // Smaller than two corners: the corners shrink in proportion and meet.
        {{}, {10, 40}, {0, 5, 5, 10}, {0, 10, 30, 40}, {0, 1 / 3.f, 2 / 3.f, 1}, {1, 2 / 3.f, 1 / 3.f, 0}},
    };
    for (const GridCase& c : cases) {
        auto nine = Scale9Sprite::create("frame.png", c.insets);
        EXPECT_EQ(nine->contentSize(), Size(30, 30));
        nine->setContentSize(c.size);
        const auto v = nine->vertices({255, 255, 255, 255});
        for (size_t row = 0; row < 4; ++row) {
            for (size_t col = 0; col < 4; ++col) {
                const Vertex& p = v[row * 4 + col];
                SCOPED_TRACE(::testing::Message() << "size " << c.size.width << "x" << c.size.height
                                                  << " row " << row << " col " << col);
                EXPECT_FLOAT_EQ(p.position.x, c.xs[col]);
                EXPECT_FLOAT_EQ(p.position.y, c.ys[row]);
                EXPECT_NEAR(p.uv.x, c.us[col], 1e-6);
                EXPECT_NEAR(p.uv.y, c.vs[row], 1e-6);
            }
        }
    }
}

TEST_F(Scale9SpriteTest, FillsItsStretchedBoxInOneDrawCall) {
    auto nine = Scale9Sprite::create("frame.png");
    nine->setContentSize({80, 40});
    nine->setPosition(50, 50);
    auto holder = Node::make<Node>();
    holder->addChild(nine);
    Picture picture({100, 100});
    renderer_->resetCounters();
    picture.render(*holder);
    EXPECT_EQ(renderer_->drawCalls(), 1);

    const Pixels pixels(picture, sdl_);
    for (Vec2 inside : {Vec2{11, 31}, Vec2{89, 69}, Vec2{50, 50}}) {
        EXPECT_EQ(pixels.at(inside.x, inside.y).a, 255);
    }
    for (Vec2 outside : {Vec2{9, 50}, Vec2{91, 50}, Vec2{50, 29}, Vec2{50, 71}}) {
        EXPECT_EQ(pixels.at(outside.x, outside.y).a, 0);
    }
}

}  // namespace
}  // namespace engine
