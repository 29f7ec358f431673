#pragma once
// Shapes drawn by code: polygons with smooth edges. The shapes are
// painted into one picture at the sharpness they are shown at, and painted again only when they or that
// sharpness change.
#include <memory>
#include <span>
#include <vector>

#include "engine/core/node.h"
#include "engine/render/texture.h"

namespace engine {

class DrawNode : public Node {
  public:
    DrawNode() = default;
    static std::shared_ptr<DrawNode> create() { return make<DrawNode>(); }

    /// A filled polygon; a border of `borderWidth` on each side of the outline when the width is positive.
    void drawPolygon(std::span<const Vec2> points, Color4B fill, float borderWidth = 0,
                     Color4B border = {0, 0, 0, 0});
    bool empty() const { return shapes_.empty(); }

    /// The box that holds every shape with its borders, in node space; empty when there are no shapes.
    Rect shapeBounds() const { return bounds_; }

    void draw(RenderContext& ctx) override;

  private:
    struct Shape {
        std::vector<Vec2> points;  ///< the closed outline
        Color4B fill{0, 0, 0, 0};
        Color4B stroke{0, 0, 0, 0};
        float strokeWidth = 0;
    };
    void paint(float pixelsPerUnit, SDL_Renderer* renderer);

    std::vector<Shape> shapes_;
    Rect bounds_;
    // The painted picture and what it was painted from.
    TexturePtr picture_;
    Rect pictureArea_;
    float paintedScale_ = 0;
    bool dirty_ = true;
};

using DrawNodePtr = std::shared_ptr<DrawNode>;

}  // namespace engine
