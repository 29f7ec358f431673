#pragma once
// Interpolation that lands on its end values exactly: at t = 0 it gives a, at t = 1 it gives b.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/geometry.h"

namespace engine::detail {

inline Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t)};
}

/// A channel or opacity between a and b, rounded and kept in 0..255.
inline uint8_t lerpByte(uint8_t a, uint8_t b, float t) {
    const long v = std::lround(std::lerp(static_cast<float>(a), static_cast<float>(b), t));
    return static_cast<uint8_t>(std::clamp(v, 0L, 255L));
}

}  // namespace engine::detail
