#include "engine/actions/timed_action.h"

#include <algorithm>

namespace engine {

TimedAction::TimedAction(double duration) : duration_(std::max(0.0, duration)) {}

void TimedAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
    done_ = false;
    stopped_ = false;
}

double TimedAction::step(double dt) {
    dt = std::max(0.0, dt);
    if (done_) return dt;
    elapsed_ += dt;
    if (elapsed_ + kActionTimeEpsilon >= duration_) {
        const double left = std::max(0.0, elapsed_ - duration_);
        elapsed_ = duration_;
        // Not done until the last update has returned: a callback in it that stops the node's actions
        // must reach this one too. The callback may also destroy it.
        const auto alive = watchLife();
        seek(1.0);
        if (!alive.expired()) done_ = true;
        return left;
    }
    seek(elapsed_ / duration_);
    return 0;
}

void TimedAction::stop() {
    stopped_ = true;
    done_ = true;
}

void InstantAction::start(Node* target) {
    TimedAction::start(target);
    fired_ = false;
}

void InstantAction::update(float) {
    if (fired_) return;
    fired_ = true;
    fire();
}

}  // namespace engine
