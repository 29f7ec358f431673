#pragma once
// Actions that take no time. In a sequence they run as soon as the step before them ends, in the same frame.
#include <functional>

#include "engine/actions/timed_action.h"
#include "engine/core/geometry.h"

namespace engine {

/// Calls a function. The function may stop its node's actions or remove the node.
class CallFunc : public InstantAction {
  public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}

  protected:
    void fire() override;

  private:
    std::function<void()> fn_;
};

class Show : public InstantAction {
  protected:
    void fire() override;
};

class Hide : public InstantAction {
  protected:
    void fire() override;
};

/// Takes the node out of its parent.
class RemoveSelf : public InstantAction {
  protected:
    void fire() override;
};

class Place : public InstantAction {
  public:
    explicit Place(Vec2 position) : position_(position) {}

  protected:
    void fire() override;

  private:
    Vec2 position_;
};

}  // namespace engine
