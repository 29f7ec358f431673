#pragma once
// Pictures for node tests: PNG files written into the test's asset folder, and what a render texture holds.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/nodes/render_texture.h"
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

/// What a render texture holds, straight alpha, addressed in design units from its bottom left.
class Pixels {
  public:
    Pixels(const RenderTexture& texture, SDL_Renderer* renderer)
        : rgba_(texture.target().texture()->readPixels(renderer)),
          width_(texture.target().texture()->pixelWidth()),
          height_(texture.target().texture()->pixelHeight()),
          ppu_(texture.target().pixelsPerUnit()) {}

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
