#pragma once
// A node that is a picture drawn at run time: node trees are drawn into it, and it shows what was drawn
// like a sprite or saves it as a PNG file.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/node.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws the whole of a target's picture over its area, carried to design space by `transform`.
void drawTarget(Renderer& renderer, const RenderTarget& target, const Affine& transform, Color4B color,
                Blend blend = Blend::Premultiplied);

class RenderTexture : public Node {
  public:
    /// A picture of `size` design units; `pixelsPerUnit` 0 takes the screen's sharpness.
    explicit RenderTexture(Size size, float pixelsPerUnit = 0);

    static std::shared_ptr<RenderTexture> create(Size size, float pixelsPerUnit = 0) {
        return make<RenderTexture>(size, pixelsPerUnit);
    }

    /// Until end(), everything drawn lands in the picture, which starts out transparent. Design point
    /// (x, y) lands at (x, y) of the picture, whose origin is its bottom-left corner.
    void begin();
    void end();
    /// Draws `node` and its children into the picture, the node placed by its own position in it.
    void render(Node& node);

    /// Writes the picture as PNG; a relative path is taken inside the app's writable folder.
    bool saveToFile(const std::string& path) const;

    const RenderTarget& target() const { return target_; }
    void draw(RenderContext& ctx) override;

  private:
    Renderer* renderer_;
    RenderTarget target_;
    bool drawing_ = false;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine
