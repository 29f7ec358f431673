#include "engine/nodes/draw_node.h"

#include <gtest/gtest.h>

#include "../engine_fixture.h"
#include "node_pictures.h"

namespace engine {
namespace {

using testing::EngineFixture;
using testing::Picture;
using testing::Pixels;
using DrawNodeTest = EngineFixture;

TEST_F(DrawNodeTest, PolygonsHaveSmoothBordersAndArePaintedAgainWhenAdded) {
    auto shapes = DrawNode::create();
    // A 40 x 20 box with its bottom-left corner cut off along x + y = 26.
    const Vec2 outline[] = {{16, 10}, {50, 10}, {50, 30}, {10, 30}, {10, 16}};
    shapes->drawPolygon(outline, {0, 0, 255, 255}, 2, {0, 255, 0, 255});
    Picture picture({60, 40});
    picture.render(*shapes);
    {
        const Pixels pixels(picture, sdl_);
        EXPECT_EQ(pixels.at(30, 20), Color4B(0, 0, 255, 255));     // filled
        EXPECT_EQ(pixels.at(30, 30.5f), Color4B(0, 255, 0, 255));  // on the border across the top edge
        EXPECT_EQ(pixels.at(8.5f, 8.5f).a, 0);                     // the cut corner leaves this out
        EXPECT_EQ(pixels.at(8.5f, 20).a, 255);                     // though the border is there beside it
    }
    const Vec2 bar[] = {{0, 3}, {60, 3}, {60, 7}, {0, 7}};
    shapes->drawPolygon(bar, {255, 255, 255, 255});
    picture.render(*shapes);
    const Pixels pixels(picture, sdl_);
    EXPECT_EQ(pixels.at(30, 20), Color4B(0, 0, 255, 255));
    EXPECT_EQ(pixels.at(30, 5).a, 255);
    EXPECT_EQ(pixels.at(30, 1).a, 0);
}

}  // namespace
}  // namespace engine
