#include "engine/nodes/clipping_node.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../engine_fixture.h"
#include "engine/core/scene.h"
#include "engine/nodes/draw_node.h"
#include "engine/nodes/sprite.h"
#include "engine/render/render_trace.h"
#include "node_pictures.h"

namespace engine {
namespace {

using testing::EngineFixture;
using testing::Picture;
using testing::Pixels;
using ClippingNodeTest = EngineFixture;

constexpr Color4B kRed{255, 0, 0, 255};

/// A red square of 100 x 100 seen through a dot of radius 40 at its centre.
ClippingNodePtr redSquareThroughDot() {
    auto dot = DrawNode::create();
    dot->drawPolygon(testing::circleOutline({50, 50}, 40), {255, 255, 255, 255});
    auto clip = ClippingNode::create(dot);
    clip->addChild(Node::make<LayerColor>(kRed, Size{100, 100}));
    return clip;
}

TEST_F(ClippingNodeTest, ShowsChildrenOnlyInsideTheStencilWithSmoothEdges) {
    auto clip = redSquareThroughDot();
    auto holder = Node::make<Node>();
    holder->addChild(clip);
    Picture picture({200, 100});
    // The second place shows that the offscreen pictures kept from the first frame follow the node.
    for (float x : {0.0f, 97.3f}) {
        SCOPED_TRACE(x);
        clip->setPosition(x, 0);
        picture.render(*holder);
        const Pixels pixels(picture, sdl_);
        EXPECT_EQ(pixels.at(x + 50, 50), kRed);
        EXPECT_EQ(pixels.at(x + 3, 3).a, 0);  // a corner of the square, outside the dot
        EXPECT_EQ(pixels.at(x + 97, 97).a, 0);
        EXPECT_EQ(pixels.at(x + 50, 95).a, 0);  // above the dot
        int soft = 0;
        for (float dx = 36; dx <= 44; dx += 1) {
            const uint8_t a = pixels.at(x + 50 + dx, 50.5f).a;
            if (a > 0 && a < 255) ++soft;
        }
        EXPECT_GE(soft, 1) << "the edge of the dot is smooth";
    }
    ASSERT_EQ(clip->children().size(), 1u);  // the stencil is not one of them
}

TEST_F(ClippingNodeTest, SpriteStencilClipsByItsAlpha) {
    // Opaque on its left half, transparent on the right; 20 x 20 design units.
    testing::writePicture(dir() / "assets", "half.png", 40, 40, [](int x, int) {
        return x < 20 ? Color4B{255, 255, 255, 255} : Color4B{0, 0, 0, 0};
    });
    auto mask = Sprite::create("half.png");
    mask->setPosition(30, 30);
    mask->setScale(2);  // covers 10..50 each way
    auto clip = ClippingNode::create(mask);
    clip->addChild(Node::make<LayerColor>(kRed, Size{60, 60}));
    Picture picture({60, 60});
    picture.render(*clip);

    const Pixels pixels(picture, sdl_);
    EXPECT_EQ(pixels.at(20, 30), kRed);
    EXPECT_EQ(pixels.at(40, 30).a, 0);  // under the transparent half
    EXPECT_EQ(pixels.at(5, 30).a, 0);   // beside the stencil
}

// Drawing into another target makes a software rasteriser finish what was queued: the offscreen picture
// is drawn again only when the stencil or the children would draw something else into it.
TEST_F(ClippingNodeTest, KeepsItsOffscreenPictureUntilWhatItShowsChanges) {
    auto clip = redSquareThroughDot();
    auto square = clip->children().front();
    Picture picture({100, 100});
    RenderTrace trace;
    const auto render = [&] {
        trace.reset();
        renderer_->setTrace(&trace);
        picture.render(*clip);
        renderer_->setTrace(nullptr);
        return std::count_if(trace.ops.begin(), trace.ops.end(),
                             [](const RenderTrace::Op& op) { return op.kind == RenderTrace::Kind::Target; });
    };
    const auto drawnFresh = render();
    EXPECT_LT(render(), drawnFresh) << "nothing changed";
    EXPECT_EQ(Pixels(picture, sdl_).at(50, 50), kRed);

    square->setColor({0, 0, 255});
    EXPECT_EQ(render(), drawnFresh);
    EXPECT_EQ(Pixels(picture, sdl_).at(50, 50), Color4B(0, 0, 255, 255));
    EXPECT_EQ(Pixels(picture, sdl_).at(3, 3).a, 0);
    EXPECT_LT(render(), drawnFresh);

    clip->stencil()->setScale(0.5f);  // about its own corner: the dot moves down and to the left
    EXPECT_EQ(render(), drawnFresh);
    EXPECT_EQ(Pixels(picture, sdl_).at(50, 50).a, 0);
    EXPECT_EQ(Pixels(picture, sdl_).at(25, 25), Color4B(0, 0, 255, 255));
}

}  // namespace
}  // namespace engine
