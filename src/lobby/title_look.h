#pragma once
// The shadowed titles of the play cards and the set-up panels: a centred text in the light band near the
// bottom edge of the picture, in a box that is a share of the picture's width.
#include <memory>
#include <string>

#include "engine/core/geometry.h"

namespace engine {
class Node;
class Label;
}  // namespace engine

namespace lobby {

struct TitleLook {
    std::string text;  ///< English; translated when written
    float size = 40;
    float widthShare = 0.9f;  ///< box width as a share of the picture's width
    float boxHeight = 100;    ///< 0: the picture's height times `heightShare`
    float heightShare = 0.95f;
    float yDivisor = 1.3f;  ///< the label sits at its box height divided by this
    engine::Color4B color{255, 255, 255, 255};
    engine::Color4B shadow{255, 255, 255, 255};
    engine::Vec2 shadowOffset{0, -2};
    bool oneLine = true;  ///< false: a long text breaks into lines before it shrinks
};

/// Writes the title on `picture` and returns it.
std::shared_ptr<engine::Label> addTitle(engine::Node& picture, const TitleLook& look);

}  // namespace lobby
