#include "lobby/choice_row.h"

#include "engine/actions/act.h"
#include "engine/core/node.h"

namespace lobby {

void ChoiceRow::choose(int index, double settle) {
    if (index < 0 || index >= size()) index = 0;
    chosen_ = index;
    for (int i = 0; i < size(); ++i) {
        engine::Node& b = *buttons_[static_cast<std::size_t>(i)];
        b.stopAllActions();
        if (i == chosen_) {
            b.runAction(engine::act::repeatForever(engine::act::sequence(
                engine::act::scaleTo(look_.half, look_.peak), engine::act::scaleTo(look_.half, 1.0f))));
        } else if (settle > 0) {
            b.runAction(engine::act::scaleTo(settle, 1.0f));
        } else {
            b.setScale(1.0f);
        }
    }
}

engine::Node* ChoiceRow::button(int index) const {
    return index >= 0 && index < size() ? buttons_[static_cast<std::size_t>(index)] : nullptr;
}

bool ChoiceRow::pulsesOnlyChosen() const {
    for (int i = 0; i < size(); ++i) {
        const bool running = buttons_[static_cast<std::size_t>(i)]->numberOfRunningActions() > 0;
        if (running != (i == chosen_)) return false;
    }
    return true;
}

}  // namespace lobby
