#pragma once
// The match's delayed turn steps: each runs after its delay on the match's timer node, unless a popup has
// paused the match, in which case it waits until the match goes on.
#include <functional>
#include <vector>

namespace engine {
class Node;
}

namespace match {

class TurnSteps {
  public:
    /// The node the delays run on; it belongs to the match, as this object does.
    void attach(engine::Node& timerNode) { node_ = &timerNode; }
    void after(float seconds, std::function<void()> step);
    /// While paused, due steps are held back; going on runs them in order.
    void setPaused(bool paused);
    bool paused() const { return paused_; }

  private:
    engine::Node* node_ = nullptr;
    bool paused_ = false;
    std::vector<std::function<void()>> heldBack_;
};

}  // namespace match
