#pragma once
// An offscreen picture covering a rectangle of design space: drawn into, then drawn or saved like a texture.
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/render/texture.h"

namespace engine {

class RenderTarget {
  public:
    /// `area` in design space; `pixelsPerUnit` sets its sharpness.
    RenderTarget(SDL_Renderer* renderer, Rect area, float pixelsPerUnit);
    Rect area() const { return area_; }
    float pixelsPerUnit() const { return ppu_; }
    const TexturePtr& texture() const { return texture_; }
    bool valid() const { return texture_ && texture_->sdl() != nullptr; }
    /// Saves what was drawn as a PNG file.
    bool savePng(const std::string& path, SDL_Renderer* renderer) const;

  private:
    Rect area_;
    float ppu_;
    TexturePtr texture_;
};

}  // namespace engine
