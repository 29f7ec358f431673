#pragma once
// A running scene to put widgets on, fingers to touch them with, pictures to dress them, and a way to see
// what they draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine_fixture.h"
#include "engine/core/scene.h"
#include "engine/render/render_context.h"
#include "engine/render/render_target.h"

namespace engine::testing {

/// What was drawn into an offscreen target, straight alpha, addressed in design units from its bottom left.
class DrawnPixels {
  public:
    DrawnPixels(std::vector<uint8_t> rgba, int width, int height)
        : rgba_(std::move(rgba)), w_(width), h_(height) {}
    Color4B at(float x, float y) const {
        const int px = static_cast<int>(x);
        const int py = h_ - 1 - static_cast<int>(y);
        if (px < 0 || py < 0 || px >= w_ || py >= h_ || rgba_.empty()) return {0, 0, 0, 0};
        const uint8_t* p = rgba_.data() + (static_cast<size_t>(py) * w_ + px) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    /// The most opaque pixel.
    Color4B strongest() const {
        Color4B best{0, 0, 0, 0};
        for (size_t i = 0; i + 3 < rgba_.size(); i += 4) {
            if (rgba_[i + 3] > best.a) best = {rgba_[i], rgba_[i + 1], rgba_[i + 2], rgba_[i + 3]};
        }
        return best;
    }

  private:
    std::vector<uint8_t> rgba_;
    int w_, h_;
};

class WidgetFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Node::make<Scene>();
        director().runWithScene(scene);
    }

    /// A plain picture file of that size in design units (asset pictures hold two pixels per unit).
    std::string picture(const std::string& name, int width, int height,
                        Color4B colour = {255, 255, 255, 255}) {
        std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 16);
        for (size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = colour.r, rgba[i + 1] = colour.g, rgba[i + 2] = colour.b, rgba[i + 3] = colour.a;
        }
        EXPECT_TRUE(savePng((dir() / "assets" / name).string(), width * 2, height * 2, rgba));
        return name;
    }

    void tap(Vec2 p) {
        director().touchBegan(p);
        director().touchEnded(p);
    }

    /// Down at `from`, then `steps` moves to `to` with a frame after each, then up at `to`.
    void drag(Vec2 from, Vec2 to, int steps) {
        director().touchBegan(from);
        moveTo(from, to, steps);
        director().touchEnded(to);
    }

    void moveTo(Vec2 from, Vec2 to, int steps) {
        for (int i = 1; i <= steps; ++i) {
            director().touchMoved(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            frames(1);
        }
    }

    /// Draws `node` (in design space, one pixel per unit) into an offscreen picture of `area`.
    DrawnPixels draw(Node& node, Size area) {
        RenderTarget target(sdl_, {0, 0, area.width, area.height}, 1);
        renderer_->pushTarget(target);
        RenderContext ctx;
        ctx.renderer = renderer_.get();
        node.visit(ctx);
        renderer_->popTarget();
        return {target.texture()->readPixels(sdl_), target.texture()->pixelWidth(),
                target.texture()->pixelHeight()};
    }

    std::shared_ptr<Scene> scene;
};

}  // namespace engine::testing
