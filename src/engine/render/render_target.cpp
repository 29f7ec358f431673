#include "engine/render/render_target.h"

#include <spdlog/spdlog.h>

#include <cmath>

namespace engine {

namespace {
// Larger targets than this fail on common graphics cards; refusing them early gives one clear warning.
constexpr float kMaxPixels = 8192;

// Pixels needed to cover `units` design units; a hair under a whole pixel does not add one.
int pixelsFor(float units, float ppu) {
    return static_cast<int>(std::ceil(units * ppu - 1e-3f));
}
}  // namespace

// The pixel count is rounded up, and the area grows to the right and downwards to match, so that the
// top-left corner (where pixel rows start) stays where it was asked for.
RenderTarget::RenderTarget(SDL_Renderer* renderer, Rect area, float pixelsPerUnit)
    : area_(area), ppu_(pixelsPerUnit > 0 && std::isfinite(pixelsPerUnit) ? pixelsPerUnit : 1) {
    const float wide = area.size.width * ppu_;
    const float high = area.size.height * ppu_;
    if (!(wide > 0 && high > 0)) return;
    if (wide > kMaxPixels || high > kMaxPixels) {
        spdlog::warn("render target of {}x{} pixels refused", wide, high);
        return;
    }
    const int w = pixelsFor(area.size.width, ppu_);
    const int h = pixelsFor(area.size.height, ppu_);
    if (w <= 0 || h <= 0) return;
    const Size size{static_cast<float>(w) / ppu_, static_cast<float>(h) / ppu_};
    area_ = {area.minX(), area.maxY() - size.height, size.width, size.height};
    texture_ = std::make_shared<Texture>(renderer, w, h, ppu_);
}

bool RenderTarget::savePng(const std::string& path, SDL_Renderer* renderer) const {
    if (!valid()) return false;
    const auto pixels = texture_->readPixels(renderer);
    if (pixels.empty()) return false;
    const bool ok = engine::savePng(path, texture_->pixelWidth(), texture_->pixelHeight(), pixels);
    if (!ok) spdlog::warn("cannot save {}", path);
    return ok;
}

}  // namespace engine
