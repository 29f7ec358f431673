#pragma once
// What the driver reports of the screen: every visible picture and text with its box on the screen.
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {
class Node;
}

struct InspectedNode {
    std::string picture;
    std::string text;
    engine::Rect box;  ///< on the screen, design units, y up
    int opacity = 255;
    int tag = -1;
    std::string name;
};

/// Nodes in drawing order that show a picture or a text, are visible and not scaled to 0, themselves or
/// through a parent. With a filter, only those whose picture or text contains a match of it.
std::vector<InspectedNode> inspect(engine::Node* root, const std::string& filter);
