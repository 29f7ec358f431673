/*
 * Keeps the chosen index and gives the buttons the actions that show it. Both ways of choosing go
 * through take(), which stops the old actions and settles the others, and then start the chosen
 * button's own.
 */
#include "lobby/choice_row.h"

#include "engine/actions/act.h"
#include "engine/core/node.h"

namespace lobby {

engine::TimedActionPtr ChoiceRow::pulse() const {
    // Ends at full size, where the next beat begins, so that repeats join without a jump.
    return engine::act::sequence(engine::act::scaleTo(look_.half, look_.peak),
                                 engine::act::scaleTo(look_.half, 1.0f));
}

engine::Node* ChoiceRow::take(int index, double settle) {
    // In an empty row this is 0 too, and button() then returns null, which both callers test.
    chosen_ = index >= 0 && index < size() ? index : 0;
    for (int i = 0; i < size(); ++i) {
        engine::Node& b = *buttons_[static_cast<std::size_t>(i)];
        // An old pulse left running would pull against the new scale.
        b.stopAllActions();
        if (i == chosen_) continue;
        if (settle > 0) {
            b.runAction(engine::act::scaleTo(settle, 1.0f));
        } else {
            b.setScale(1.0f);
        }
    }
    return button(chosen_);
}

void ChoiceRow::choose(int index, double settle) {
    if (engine::Node* b = take(index, settle)) b->runAction(engine::act::repeatForever(pulse()));
}

void ChoiceRow::chooseByTap(int index, double settle) {
    engine::Node* b = take(index, settle);
    if (b == nullptr) return;
    constexpr float kGive = 0.9f;
    constexpr double kGiveHalf = 0.2;
    constexpr double kPulseAfter = 0.41;
    constexpr unsigned kBeats = 4294967295U;  // as good as for ever, inside a sequence
    b->runAction(
        engine::act::sequence(engine::act::scaleTo(kGiveHalf, kGive), engine::act::scaleTo(kGiveHalf, 1.0f)));
    // Runs beside the first action; the delay outlasts its 0.4 s, so the two never scale together.
    b->runAction(
        engine::act::sequence(engine::act::delay(kPulseAfter), engine::act::repeat(pulse(), kBeats)));
}

engine::Node* ChoiceRow::button(int index) const {
    return index >= 0 && index < size() ? buttons_[static_cast<std::size_t>(index)] : nullptr;
}

// Judged by running actions of any sort, so it is false while other buttons are still settling.
bool ChoiceRow::pulsesOnlyChosen() const {
    for (int i = 0; i < size(); ++i) {
        const bool running = buttons_[static_cast<std::size_t>(i)]->numberOfRunningActions() > 0;
        if (running != (i == chosen_)) return false;
    }
    return true;
}

}  // namespace lobby
