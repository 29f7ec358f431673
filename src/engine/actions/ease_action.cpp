/*
 * Passes progress through the curve and hands the result to the inner action's seek, so the inner
 * clock is not used.
 */
#include "engine/actions/ease_action.h"

namespace engine {

Ease::Ease(TimedActionPtr inner, Curve curve)
    : TimedAction(inner ? inner->duration() : 0), inner_(std::move(inner)), curve_(std::move(curve)) {}

void Ease::start(Node* target) {
    TimedAction::start(target);
    if (inner_) inner_->start(target);
}

void Ease::stop() {
    TimedAction::stop();
    if (inner_) inner_->stop();
}

void Ease::seek(double t) {
    if (!inner_) return;
    // A curve giving slightly more than 1 at the end would make an inner Sequence extend its last
    // step instead of finishing it.
    const double eased = (t == 0 || t == 1 || !curve_) ? t : curve_(t);
    inner_->seek(eased);
}

}  // namespace engine
