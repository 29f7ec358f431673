#pragma once
// Base of everything that changes a node over time. An action belongs to the node that runs it, so it can
// never outlive its target.
#include <memory>

namespace engine {

class Node;

class Action {
  public:
    virtual ~Action() = default;
    Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    /// Binds the action to its target and resets it to its beginning.
    virtual void start(Node* target) { target_ = target; }
    /// Advances by dt seconds and returns the time left over once the action has finished (0 while it runs).
    /// The left-over time lets a sequence carry it into its next step within the same frame.
    virtual double step(double dt) = 0;
    virtual bool isDone() const = 0;
    /// Called when the action is stopped before it has finished.
    virtual void stop() {}

    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  private:
    Node* target_ = nullptr;
    int tag_ = -1;
};

using ActionPtr = std::unique_ptr<Action>;

}  // namespace engine
