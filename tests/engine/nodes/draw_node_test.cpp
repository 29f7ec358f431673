#include "engine/nodes/draw_node.h"

#include <gtest/gtest.h>

#include "../engine_fixture.h"
#include "node_pictures.h"

namespace engine {
namespace {

using testing::EngineFixture;
using testing::Pixels;
using DrawNodeTest = EngineFixture;

TEST_F(DrawNodeTest, ShapesHaveSmoothBordersAndArePaintedAgainWhenChanged) {
    auto shapes = DrawNode::create();
    const auto outline = DrawNode::roundedRect({10, 10, 40, 20}, 6);
    shapes->drawPolygon(outline, {0, 0, 255, 255}, 2, {0, 255, 0, 255});
    auto picture = RenderTexture::create({60, 40});
    picture->render(*shapes);
    {
        const Pixels pixels(*picture, sdl_);
        EXPECT_EQ(pixels.at(30, 20), Color4B(0, 0, 255, 255));     // filled
        EXPECT_EQ(pixels.at(30, 30.5f), Color4B(0, 255, 0, 255));  // on the border across the top edge
        EXPECT_EQ(pixels.at(8.5f, 8.5f).a, 0);                     // the rounded corner cuts this off
        EXPECT_EQ(pixels.at(8.5f, 20).a, 255);                     // though the border is there beside it
    }
    shapes->clear();
    shapes->drawSegment({0, 5}, {60, 5}, 2, {255, 255, 255, 255});
    picture->render(*shapes);
    const Pixels pixels(*picture, sdl_);
    EXPECT_EQ(pixels.at(30, 20).a, 0);
    EXPECT_EQ(pixels.at(30, 5).a, 255);
}

}  // namespace
}  // namespace engine
