/*
 * Finds the segment that progress falls in and weights the four points around it. The action puts
 * the node at that point outright, wherever it stood at the start.
 */
#include "engine/actions/spline_actions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"

namespace engine {

Vec2 cardinalSplinePoint(const std::vector<Vec2>& points, float tension, float t) {
    if (points.empty()) return {};
    const int last = static_cast<int>(points.size()) - 1;
    // Progress beyond either end is held at the end point, so an overshooting ease does not leave
    // the curve there.
    if (last == 0 || t >= 1) return points[static_cast<size_t>(last)];
    if (t <= 0) return points.front();
    const float along = t * static_cast<float>(last);
    // With 5 points, t = 0.625 gives along 2.5, so segment 2 and u 0.5. The cap keeps a product
    // rounded up to last within the final segment.
    const int segment = std::min(last - 1, static_cast<int>(along));
    const float u = along - static_cast<float>(segment);
    // The outer segments lack a neighbour on one side, so the end point stands in for it.
    auto at = [&](int i) { return points[static_cast<size_t>(std::clamp(i, 0, last))]; };
    const Vec2 p0 = at(segment - 1);
    const Vec2 p1 = at(segment);
    const Vec2 p2 = at(segment + 1);
    const Vec2 p3 = at(segment + 2);

    // Hermite form with tangents s * (next - previous) at p1 and p2.
    const float s = (1 - tension) / 2;
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float b0 = s * (-u3 + 2 * u2 - u);
    const float b1 = s * (-u3 + u2) + (2 * u3 - 3 * u2 + 1);
    const float b2 = s * (u3 - 2 * u2 + u) + (-2 * u3 + 3 * u2);
    const float b3 = s * (u3 - u2);
    return p0 * b0 + p1 * b1 + p2 * b2 + p3 * b3;
}

void CardinalSplineTo::update(float t) {
    Node* n = target();
    if (!n || points_.empty()) return;
    n->setPosition(cardinalSplinePoint(points_, tension_, t));
}

}  // namespace engine
