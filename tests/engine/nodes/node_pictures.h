#pragma once
// Pictures for node tests: PNG files written into the test's asset folder, node trees drawn offscreen, and
// the pixels of what was drawn.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/render/render_context.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine::testing {

/// Writes a picture whose pixel (x, y), counted from the top left, has the colour `paint` gives.
inline void writePicture(const std::filesystem::path& assets, const std::string& name, int width, int height,
                         const std::function<Color4B(int x, int y)>& paint) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color4B c = paint(x, y);
            uint8_t* p = rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    ASSERT_TRUE(savePng((assets / name).string(), width, height, rgba));
}

inline void writeSolidPicture(const std::filesystem::path& assets, const std::string& name, int width,
                              int height, Color4B colour) {
    writePicture(assets, name, width, height, [&](int, int) { return colour; });
}

/// A polygon close to the circle, for round shapes and stencils.
inline std::vector<Vec2> circleOutline(Vec2 centre, float radius, int corners = 64) {
    std::vector<Vec2> out;
    for (int i = 0; i < corners; ++i) {
        const double a = 2 * std::numbers::pi * i / corners;
        out.emplace_back(centre.x + radius * static_cast<float>(std::cos(a)),
                         centre.y + radius * static_cast<float>(std::sin(a)));
    }
    return out;
}

/// An offscreen picture of `size` design units at the screen's sharpness (or `pixelsPerUnit`), starting
/// out transparent. Design point (x, y) of a drawn tree lands at (x, y) of the picture.
class Picture {
  public:
    explicit Picture(Size size, float pixelsPerUnit = 0)
        : renderer_(Director::instance().renderer()),
          target_(renderer_->sdl(), {0, 0, size.width, size.height},
                  pixelsPerUnit > 0 ? pixelsPerUnit : renderer_->pixelsPerUnit()) {}

    /// Draws `node` and its children into the picture, the node placed by its own position in it.
    void render(Node& node) {
        renderer_->pushTarget(target_);
        RenderContext ctx;
        ctx.renderer = renderer_;
        node.visit(ctx);
        renderer_->popTarget();
    }
    const RenderTarget& target() const { return target_; }

  private:
    Renderer* renderer_;
    RenderTarget target_;
};

/// What a picture holds, straight alpha, addressed in design units from its bottom left.
class Pixels {
  public:
    Pixels(const Picture& picture, SDL_Renderer* renderer)
        : rgba_(picture.target().texture()->readPixels(renderer)),
          width_(picture.target().texture()->pixelWidth()),
          height_(picture.target().texture()->pixelHeight()),
          ppu_(picture.target().pixelsPerUnit()) {}

    /// The pixel that holds design point (x, y).
    Color4B at(float x, float y) const {
        const int px = static_cast<int>(x * ppu_);
        const int py = height_ - 1 - static_cast<int>(y * ppu_);
        if (px < 0 || py < 0 || px >= width_ || py >= height_ || rgba_.empty()) return {0, 0, 0, 0};
        const uint8_t* p = rgba_.data() + (static_cast<size_t>(py) * width_ + px) * 4;
        return {p[0], p[1], p[2], p[3]};
    }

  private:
    std::vector<uint8_t> rgba_;
    int width_, height_;
    float ppu_;
};

}  // namespace engine::testing
