/*
 * Runs steps as delayed actions on the attached node; the pause flag is read when a delay ends,
 * not when the step is scheduled.
 */
#include "match/turn_steps.h"

#include "engine/actions/act.h"
#include "engine/core/node.h"

namespace match {

void TurnSteps::after(float seconds, std::function<void()> step) {
    // Before attach there is no node to wait on, and the step is dropped.
    if (!node_) return;
    node_->runAction(
        engine::act::sequence(engine::act::delay(seconds), engine::act::call([this, step = std::move(step)] {
                                  if (paused_) {
                                      heldBack_.push_back(step);
                                  } else {
                                      step();
                                  }
                              })));
}

void TurnSteps::setPaused(bool paused) {
    paused_ = paused;
    if (paused) return;
    // Moved out first, so that a step which fills heldBack_ again cannot disturb the loop.
    auto held = std::move(heldBack_);
    heldBack_.clear();
    for (auto& step : held) step();
}

}  // namespace match
