#pragma once
// Runs a timed action along an easing curve instead of at an even pace.
#include <functional>

#include "engine/actions/timed_action.h"

namespace engine {

class Ease : public TimedAction {
  public:
    /// Maps progress to eased progress; see engine/actions/easing.h for the usual curves.
    using Curve = std::function<double(double)>;

    Ease(TimedActionPtr inner, Curve curve);
    void start(Node* target) override;
    void stop() override;
    /// The ends stay exact whatever the curve: 0 gives 0 and 1 gives 1.
    void seek(double t) override;
    void update(float t) override { seek(t); }

  private:
    TimedActionPtr inner_;
    Curve curve_;
};

}  // namespace engine
