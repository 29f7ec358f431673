#pragma once
// Shows part of a sprite's picture by a percentage: a sweep clockwise from twelve o'clock, or a bar
// that grows from a chosen point.
#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "engine/nodes/sprite.h"

namespace engine {

class ProgressTimer : public Node {
  public:
    enum class Type { Radial, Bar };

    explicit ProgressTimer(SpritePtr sprite);
    static std::shared_ptr<ProgressTimer> create(SpritePtr sprite) {
        return make<ProgressTimer>(std::move(sprite));
    }

    /// The content size follows the sprite's.
    void setSprite(SpritePtr sprite);
    Sprite* sprite() const { return sprite_.get(); }
    void setType(Type type) { type_ = type; }
    Type type() const { return type_; }
    /// Clamped to 0..100.
    void setPercentage(float percent);
    float percentage() const { return percentage_; }
    /// Sweeps counter-clockwise instead.
    void setReverseDirection(bool on) { reverse_ = on; }
    bool isReverseDirection() const { return reverse_; }
    /// Radial: the centre of the sweep. Bar: the point the bar grows from. Both 0..1 over the picture.
    void setMidpoint(Vec2 midpoint);
    Vec2 midpoint() const { return midpoint_; }
    /// Bar: how much each axis grows with the percentage; (1, 0) grows sideways only, the height stays full.
    void setBarChangeRate(Vec2 rate);
    Vec2 barChangeRate() const { return rate_; }

    /// The shown part as a convex fan around its first point, in 0..1 over the picture (y up); empty at 0%.
    std::vector<Vec2> shownOutline() const;

    void draw(RenderContext& ctx) override;
    NodeLook look() const override;

  private:
    std::vector<Vec2> radialOutline() const;
    std::vector<Vec2> barOutline() const;

    SpritePtr sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    bool reverse_ = false;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
};

using ProgressTimerPtr = std::shared_ptr<ProgressTimer>;

}  // namespace engine
