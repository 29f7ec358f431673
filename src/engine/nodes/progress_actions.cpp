/*
 * start() finds the timer behind the target once, and update() writes the percentage for t,
 * holding the end value from 1 on.
 */
#include "engine/nodes/progress_actions.h"

#include <cmath>

#include "engine/nodes/progress_timer.h"

namespace engine {

void ProgressFromTo::start(Node* target) {
    TimedAction::start(target);
    timer_ = dynamic_cast<ProgressTimer*>(target);
}

void ProgressFromTo::update(float t) {
    if (!timer_) return;
    timer_->setPercentage(t >= 1 ? to_ : std::lerp(from_, to_, t));
}

}  // namespace engine
