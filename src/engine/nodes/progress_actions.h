#pragma once
// An action that moves a progress timer's percentage over time, ending exactly on the value asked for.
#include "engine/actions/timed_action.h"

namespace engine {

class ProgressTimer;

/// From one percentage to another; on a node that is not a progress timer it only takes its time.
class ProgressFromTo : public TimedAction {
  public:
    ProgressFromTo(double duration, float from, float to) : TimedAction(duration), from_(from), to_(to) {}
    void start(Node* target) override;
    void update(float t) override;

  private:
    float from_;
    float to_;
    ProgressTimer* timer_ = nullptr;
};

}  // namespace engine
