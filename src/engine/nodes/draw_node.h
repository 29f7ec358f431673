#pragma once
// Shapes drawn by code: polygons, segments, dots, circles and rectangles with smooth edges. The shapes are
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
    /// A line `radius` thick on each side, with round ends.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color4B color);
    void drawDot(Vec2 centre, float radius, Color4B color);
    /// The outline of a circle, `lineWidth` wide.
    void drawCircle(Vec2 centre, float radius, Color4B color, float lineWidth = 1);
    /// The outline of the rectangle between two opposite corners.
    void drawRect(Vec2 origin, Vec2 dest, Color4B color, float lineWidth = 1);
    void drawSolidRect(Vec2 origin, Vec2 dest, Color4B color);
    void clear();
    bool empty() const { return shapes_.empty(); }

    /// The box that holds every shape with its borders, in node space; empty when there are no shapes.
    Rect shapeBounds() const { return bounds_; }

    /// The outline of a rectangle with rounded corners, counter-clockwise from the bottom left.
    static std::vector<Vec2> roundedRect(Rect rect, float radius, int segmentsPerCorner = 8);

    void draw(RenderContext& ctx) override;

  private:
    struct Shape {
        std::vector<Vec2> points;  ///< a path; empty for a circle
        bool closed = true;
        Vec2 centre;
        float radius = 0;
        Color4B fill{0, 0, 0, 0};
        Color4B stroke{0, 0, 0, 0};
        float strokeWidth = 0;
    };
    void add(Shape shape);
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
