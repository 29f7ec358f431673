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
        : TimedAction(duration), points_(std::move(points)), tension_(tension) {}
    void update(float t) override;

  private:
    std::vector<Vec2> points_;
    float tension_;
};

}  // namespace engine
