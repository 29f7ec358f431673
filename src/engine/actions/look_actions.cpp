/*
 * Fades and tints a node by blending from the value read in start to the goal. The starting value
 * stays fixed for the run, so an update overwrites whatever else changed the opacity or colour in
 * the meantime.
 */
#include "engine/actions/look_actions.h"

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

void TintTo::start(Node* target) {
    TimedAction::start(target);
    if (target) from_ = target->color();
}

void TintTo::update(float t) {
    if (Node* n = target()) {
        n->setColor({lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)});
    }
}

}  // namespace engine
