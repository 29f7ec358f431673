#include "engine/actions/look_actions.h"

#include <algorithm>

#include "engine/actions/lerp.h"
#include "engine/core/node.h"

namespace engine {

using detail::lerpByte;

void FadeTo::start(Node* target) {
    TimedAction::start(target);
    if (target) from_ = target->opacity();
}

void FadeTo::update(float t) {
    if (Node* n = target()) n->setOpacity(lerpByte(from_, to_, t));
}

TimedActionPtr FadeTo::cloneTimed() const {
    return std::make_unique<FadeTo>(duration(), to_);
}

void TintTo::start(Node* target) {
    TimedAction::start(target);
    if (!target) return;
    from_ = target->color();
    to_ = destination(from_);
}

void TintTo::update(float t) {
    if (Node* n = target()) {
        n->setColor({lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)});
    }
}

TimedActionPtr TintTo::cloneTimed() const {
    return std::make_unique<TintTo>(duration(), value_);
}

Color3B TintBy::destination(Color3B from) const {
    auto add = [](uint8_t c, int d) { return static_cast<uint8_t>(std::clamp(c + d, 0, 255)); };
    return {add(from.r, dr_), add(from.g, dg_), add(from.b, db_)};
}

TimedActionPtr TintBy::cloneTimed() const {
    return std::make_unique<TintBy>(duration(), dr_, dg_, db_);
}

}  // namespace engine
