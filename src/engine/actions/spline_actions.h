#pragma once
// Moves a node along a smooth curve through a list of points, each segment between two points taking the
// same time. Tension 0 gives the Catmull-Rom curve; tension 1 runs straight from point to point.
#include <vector>

#include "engine/actions/timed_action.h"
#include "engine/core/geometry.h"

namespace engine {

/// The point at `t` (0..1) of the curve of that tension through `points`; the last point at t = 1.
Vec2 cardinalSplinePoint(const std::vector<Vec2>& points, float tension, float t);

/// Through absolute points.
class CardinalSplineTo : public TimedAction {
  public:
    CardinalSplineTo(double duration, std::vector<Vec2> points, float tension)
        : CardinalSplineTo(duration, std::move(points), tension, false) {}
    void start(Node* target) override;
    void update(float t) override;
    TimedActionPtr cloneTimed() const override;

  protected:
    CardinalSplineTo(double duration, std::vector<Vec2> points, float tension, bool relative);

    std::vector<Vec2> points_;
    float tension_;
    bool relative_;

  private:
    Vec2 origin_;  ///< added to every point: the start position for a relative curve
};

/// Through points given relative to where the node stands at the start.
class CardinalSplineBy : public CardinalSplineTo {
  public:
    CardinalSplineBy(double duration, std::vector<Vec2> points, float tension)
        : CardinalSplineTo(duration, std::move(points), tension, true) {}
    TimedActionPtr cloneTimed() const override;
};

class CatmullRomTo : public CardinalSplineTo {
  public:
    CatmullRomTo(double duration, std::vector<Vec2> points)
        : CardinalSplineTo(duration, std::move(points), 0) {}
    TimedActionPtr cloneTimed() const override;
};

class CatmullRomBy : public CardinalSplineBy {
  public:
    CatmullRomBy(double duration, std::vector<Vec2> points)
        : CardinalSplineBy(duration, std::move(points), 0) {}
    TimedActionPtr cloneTimed() const override;
};

}  // namespace engine
