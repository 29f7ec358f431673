#include "engine/nodes/progress_actions.h"

#include <cmath>

#include "engine/nodes/progress_timer.h"

namespace engine {

void ProgressFromTo::start(Node* target) {
    TimedAction::start(target);
    timer_ = dynamic_cast<ProgressTimer*>(target);
    start_ = from_ ? *from_ : (timer_ ? timer_->percentage() : 0.0f);
}

void ProgressFromTo::update(float t) {
    if (!timer_) return;
    timer_->setPercentage(t >= 1 ? to_ : std::lerp(start_, to_, t));
}

TimedActionPtr ProgressFromTo::cloneTimed() const {
    return TimedActionPtr(new ProgressFromTo(duration(), from_, to_));  // the constructor is protected
}

}  // namespace engine
