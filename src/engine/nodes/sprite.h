#pragma once
// A picture on screen, from a sprite sheet's frame or from a picture file.
#include <optional>
#include <string>

#include "engine/core/node.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

class Sprite : public Node {
  public:
    Sprite();
    /// A sheet frame of that name, else a picture file; an unknown name gives an empty sprite.
    explicit Sprite(const std::string& picture);

    static std::shared_ptr<Sprite> create(const std::string& picture) { return make<Sprite>(picture); }

    /// Shows another picture; the content size follows it.
    void setPicture(const std::string& picture);
    void setSpriteFrame(SpriteFrame frame);
    const std::string& picture() const { return picture_; }
    const std::optional<SpriteFrame>& frame() const { return frame_; }

    void setFlippedX(bool on) { flipX_ = on; }
    void setFlippedY(bool on) { flipY_ = on; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

    void draw(RenderContext& ctx) override;
    NodeLook look() const override { return {picture_, {}}; }

    /// The texture coordinates (0..1) of what is shown, flips included; only meaningful with a frame.
    Rect uvRect() const;

  private:
    std::string picture_;
    std::optional<SpriteFrame> frame_;
    bool flipX_ = false, flipY_ = false;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
