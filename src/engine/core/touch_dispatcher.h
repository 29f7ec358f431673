#pragma once
// Decides who gets a touch: the topmost willing node, then the scene's own listeners.
#include <memory>
#include <vector>

#include "engine/core/node.h"

namespace engine {

class TouchDispatcher {
  public:
    void began(Node* root, Vec2 location);
    void moved(Vec2 location);
    void ended(Vec2 location);
    void cancelled();

  private:
    void deliver(void (*what)(TouchHandler&, const Touch&));
    Touch touch_;
    bool active_ = false;
    std::weak_ptr<Node> owner_;
    std::vector<std::weak_ptr<Node>> background_;
};

/// Nodes with a touch handler that can take touches now, in drawing order.
std::vector<Node*> touchableNodes(Node* root);

}  // namespace engine
