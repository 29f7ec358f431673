#pragma once
// Boxes of nodes on the screen, for tests of what covers what.
#include <algorithm>
#include <cmath>

#include "engine/core/node.h"

namespace engine::testing {

/// The node's content box in world space (turns of a quarter keep it a box).
inline Rect worldBox(const Node& node) {
    const Size s = node.contentSize();
    const Vec2 a = node.convertToWorldSpace({0, 0});
    const Vec2 b = node.convertToWorldSpace({s.width, s.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

/// Whether two boxes share more than an edge.
inline bool overlap(const Rect& a, const Rect& b) {
    return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
           a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
}

}  // namespace engine::testing
