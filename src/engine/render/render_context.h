#pragma once
#include "engine/core/geometry.h"

namespace engine {

class Renderer;

/// What a node needs to draw itself: where it is on the screen and how opaque and tinted it shows.
struct RenderContext {
    Renderer* renderer = nullptr;
    Affine transform;     ///< the node's own space to design space
    float opacity = 1;    ///< the node's displayed opacity, 0..1, its ancestors' included where they cascade
    Color3B color;        ///< the node's displayed tint, likewise
    bool drawing = true;  ///< false when only laying out (nothing reaches the screen)

    Color4B displayColor() const {
        return {color,
                static_cast<uint8_t>(opacity * 255.0f + 0.5f)};  // NOLINT(bugprone-incorrect-roundings): 0..1
    }
};

}  // namespace engine
