#pragma once
// A picture cut in nine: its corners keep their size, its edges stretch along and its middle both ways,
// so that one picture frames boxes of any size.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/node.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

class Scale9Sprite : public Node {
  public:
    Scale9Sprite();
    /// `capInsets` is the part that stretches both ways, in design units from the picture's top-left
    /// corner; an empty rectangle takes the middle third each way. The content size starts as the picture's.
    explicit Scale9Sprite(const std::string& picture, Rect capInsets = {});

    static std::shared_ptr<Scale9Sprite> create(const std::string& picture, Rect capInsets = {}) {
        return make<Scale9Sprite>(picture, capInsets);
    }

    void setPicture(const std::string& picture, Rect capInsets = {});
    void setCapInsets(Rect capInsets) { insets_ = capInsets; }
    /// The stretching part in use: the one given, kept inside the picture, or the middle third.
    Rect capInsets() const;
    const std::string& picture() const { return picture_; }
    /// The picture's own size.
    Size originalSize() const { return frame_ ? frame_->designSize() : Size{}; }

    /// The 4x4 grid of piece corners in node space, row by row from the bottom left, with their texture
    /// coordinates. When the content is smaller than two corners, the corners shrink in proportion.
    std::array<Vertex, 16> vertices(Color4B color) const;

    void draw(RenderContext& ctx) override;
    NodeLook look() const override { return {picture_, {}}; }

  private:
    std::string picture_;
    std::optional<SpriteFrame> frame_;
    Rect insets_;
};

using Scale9SpritePtr = std::shared_ptr<Scale9Sprite>;

}  // namespace engine
