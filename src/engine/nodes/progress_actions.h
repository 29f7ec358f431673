#pragma once
// Actions that move a progress timer's percentage over time, ending exactly on the value asked for.
#include <optional>

#include "engine/actions/timed_action.h"

namespace engine {

class ProgressTimer;

/// From one percentage to another; on a node that is not a progress timer it only takes its time.
class ProgressFromTo : public TimedAction {
  public:
    ProgressFromTo(double duration, float from, float to) : TimedAction(duration), from_(from), to_(to) {}
    void start(Node* target) override;
    void update(float t) override;
    TimedActionPtr cloneTimed() const override;

  protected:
    /// Without a start value, the timer's percentage at start is taken.
    ProgressFromTo(double duration, std::optional<float> from, float to)
        : TimedAction(duration), from_(from), to_(to) {}

    float to() const { return to_; }

  private:
    std::optional<float> from_;
    float to_;
    float start_ = 0;
    ProgressTimer* timer_ = nullptr;
};

/// From wherever the timer stands to a percentage.
class ProgressTo : public ProgressFromTo {
  public:
    ProgressTo(double duration, float to) : ProgressFromTo(duration, std::nullopt, to) {}
    TimedActionPtr cloneTimed() const override { return std::make_unique<ProgressTo>(duration(), to()); }
};

}  // namespace engine
