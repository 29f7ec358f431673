// Every kind of node and widget on one screen, drawn for real. The picture is saved where TAVLOMI_GALLERY
// says, so that a person can look at it; the test checks that each one put pixels where it stands.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/nodes/clipping_node.h"
#include "engine/nodes/draw_node.h"
#include "engine/nodes/label.h"
#include "engine/nodes/particle_system.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/scale9_sprite.h"
#include "engine/nodes/sprite.h"
#include "engine/render/render_context.h"
#include "engine/render/render_target.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/menu_item.h"
#include "engine/widgets/page_view.h"
#include "engine_fixture.h"
#include "nodes/node_pictures.h"

namespace engine {
namespace {

using Gallery = testing::EngineFixture;

std::shared_ptr<Label> caption(const std::string& text, Vec2 at) {
    auto l = Label::create(text, "ObelixProIt-cyr.ttf", 22);
    l->setPosition(at);
    return l;
}

TEST_F(Gallery, EveryKindOfNodeDrawsWhereItStands) {
    auto scene = Node::make<Scene>();
    scene->addChild(Node::make<LayerColor>(Color4B{28, 52, 120, 255}));
    // Squares to inspect at the end, in scene coordinates with y pointing up.
    std::vector<Rect> spots;
    // Puts a node on the screen, names it underneath and notes the square where pixels are
    // expected.
    auto place = [&](const NodePtr& node, Vec2 at, const std::string& name) {
        node->setPosition(at);
        scene->addChild(node);
        scene->addChild(caption(name, {at.x, at.y - 80}));
        // 40 by 40 around the node's position. The caption is centred 80 lower, outside the
        // square, so its text can't pass for the node's own drawing.
        spots.emplace_back(at.x - 20, at.y - 20, 40, 40);
    };

    auto sprite = Sprite::create("bg.jpg");
    sprite->setScale(0.12f);
    sprite->setRotation(12);
    place(sprite, {130, 920}, "Sprite");

    auto label = Label::create("Label खेलें", "CarterOne.ttf", 40);
    label->enableOutline({60, 20, 0, 255}, 3);
    label->setTextColor({255, 220, 60, 255});
    place(label, {384, 920}, "Label, outline");

    auto nine = Node::make<Scale9Sprite>("sparkle.png");
    nine->setContentSize({200, 80});
    place(nine, {630, 920}, "Nine-slice");

    auto draw = DrawNode::create();
    // Corners in order around the shape, relative to the node's position, so the origin is inside
    // and the checked square is filled.
    const Vec2 octagon[] = {{-40, -40}, {40, -40}, {60, -20}, {60, 20},
                            {40, 40},   {-40, 40}, {-60, 20}, {-60, -20}};
    draw->drawPolygon(octagon, {240, 120, 60, 255}, 3, {255, 255, 255, 255});
    draw->drawPolygon(testing::circleOutline({0, 0}, 12), {255, 255, 255, 255});
    place(draw, {130, 720}, "DrawNode");

    auto mask = DrawNode::create();
    // The mask decides where the child may show: the picture inside is cut to a circle of radius
    // 60, which still covers the checked square.
    mask->drawPolygon(testing::circleOutline({0, 0}, 60), {255, 255, 255, 255});
    auto clip = ClippingNode::create(mask);
    auto inside = Sprite::create("bg.jpg");
    inside->setScale(0.2f);
    clip->addChild(inside);
    place(clip, {384, 720}, "Clipping");

    auto ring = Node::make<ProgressTimer>(Sprite::create("sparkle.png"));
    ring->setScale(3);
    ring->setPercentage(70);
    place(ring, {630, 720}, "Radial progress");

    auto button = Button::create("sparkle.png");
    button->setTitle("OK", "CarterOne.ttf", 30);
    button->setScale(2.5f);
    place(button, {130, 520}, "Button");

    auto item = MenuItemLabel::create(Label::create("Menu item", "CarterOne.ttf", 30));
    auto menu = Node::make<Menu>(std::vector<MenuItemPtr>{item});
    // The item is placed, not the menu, so the helper above doesn't fit. The caption and the
    // square are added by hand with the same offsets: 384 - 20 = 364 and 520 - 20 = 500.
    item->setPosition(384, 520);
    scene->addChild(menu);
    scene->addChild(caption("Menu", {384, 440}));
    spots.emplace_back(364, 500, 40, 40);

    auto edit = EditBox::create({220, 60}, "sparkle.png");
    edit->setPlaceholder("Type a name");
    place(edit, {630, 520}, "EditBox");

    auto list = ListView::create({220, 200});
    for (int i = 0; i < 6; ++i) {
        list->pushBackItem(Label::create("Row " + std::to_string(i + 1), "arial.ttf", 28));
    }
    // Anchored in the middle, so that the list lies around the checked point instead of starting
    // from it. The page view below needs the same.
    list->setAnchorPoint({0.5f, 0.5f});
    place(list, {130, 260}, "ListView");

    auto pages = PageView::create({260, 200}, {200, 180});
    for (int i = 0; i < 3; ++i) {
        auto page =
            Node::make<LayerColor>(Color4B{static_cast<uint8_t>(80 + 60 * i), 160, 90, 255}, Size{200, 180});
        pages->addPage(page);
    }
    pages->setAnchorPoint({0.5f, 0.5f});
    place(pages, {384, 260}, "PageView");

    auto particles = ParticleSystem::create("sparkel1.plist");
    // A fixed seed makes the particles the same on each run.
    particles->setSeed(3);
    place(particles, {630, 260}, "Particles");

    director().runWithScene(scene);
    // Time has to pass before there are particles to draw; six frames are 0.1 s.
    frames(6);

    RenderTarget target(sdl_, {0, 0, 768, 1024}, 1);
    // Drawing goes to the texture until the matching pop, so the visit must stand between the two.
    renderer_->pushTarget(target);
    RenderContext ctx;
    ctx.renderer = renderer_.get();
    scene->visit(ctx);
    renderer_->popTarget();
    const auto pixels = target.texture()->readPixels(sdl_);
    // Four bytes a pixel. The index sums below rely on this size, so a mismatch ends the test
    // here.
    ASSERT_EQ(pixels.size(), 768u * 1024u * 4u);
    // Saved before the checks, so there is a picture to look at even when one of them fails.
    if (const char* out = std::getenv("TAVLOMI_GALLERY")) target.savePng(out, sdl_);

    // Counts the pixels in a square that are not the background colour. The upper bounds are left
    // out, so a spot covers 1600 pixels.
    const auto differs = [&](const Rect& r) {
        int changed = 0;
        for (int y = static_cast<int>(r.minY()); y < static_cast<int>(r.maxY()); ++y) {
            for (int x = static_cast<int>(r.minX()); x < static_cast<int>(r.maxX()); ++x) {
                // Picture rows run from the top while the scene's y runs from the bottom, so y = 0
                // is row 1023 and y = 520 is row 503.
                const size_t i = (static_cast<size_t>(1023 - y) * 768 + static_cast<size_t>(x)) * 4;
                // Compares with the background layer's 28, 52, 120 and ignores alpha. Changing
                // that layer's colour means changing these numbers too, or untouched squares would
                // count as drawn.
                changed += static_cast<int>(pixels[i] != 28 || pixels[i + 1] != 52 || pixels[i + 2] != 120);
            }
        }
        return changed;
    };
    for (const Rect& spot : spots) {
        // One changed pixel is enough: this shows that something was drawn there, not that it
        // looks right.
        EXPECT_GT(differs(spot), 0) << "nothing drawn at " << spot.center().x << "," << spot.center().y;
    }
}

}  // namespace
}  // namespace engine
