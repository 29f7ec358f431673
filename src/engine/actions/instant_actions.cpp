#include "engine/actions/instant_actions.h"

#include "engine/core/node.h"

namespace engine {

void CallFunc::fire() {
    // The call may destroy this action with its node's action list, so it runs on a copy.
    const auto fn = fn_;
    if (fn) fn();
}

void Show::fire() {
    if (Node* n = target()) n->setVisible(true);
}

void Hide::fire() {
    if (Node* n = target()) n->setVisible(false);
}

void RemoveSelf::fire() {
    if (Node* n = target()) n->removeFromParent();
}

void Place::fire() {
    if (Node* n = target()) n->setPosition(position_);
}

}  // namespace engine
