#pragma once
// A scene is the root of what is on screen; a layer is a screen-sized node that sits at (0, 0) and scales
// about its centre.
#include "engine/core/node.h"

namespace engine {

class Layer : public Node {
  public:
    Layer();
};

class Scene : public Layer {};

/// A layer filled with one colour.
class LayerColor : public Layer {
  public:
    explicit LayerColor(Color4B color);
    LayerColor(Color4B color, Size size);
    void draw(RenderContext& ctx) override;
};

}  // namespace engine
