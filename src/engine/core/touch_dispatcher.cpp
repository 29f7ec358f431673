/*
 * Routes one touch at a time from press to release. A press asks the touchable nodes from the
 * topmost down for a targeted owner; if none takes it, the background listeners that accept it are
 * gathered. Later events go through one delivery routine to the owner or to those listeners, which
 * are held weakly so that a touch does not keep a removed node alive.
 */
#include "engine/core/touch_dispatcher.h"

namespace engine {

// Appends in drawing order: children of negative z, the node itself, then the rest, so walking the
// result backwards meets the topmost node first. A node that is hidden, zero-scaled or not running
// drops out with its whole subtree.
static void collect(Node* node, std::vector<Node*>& out) {
    if (!node->isVisible() || node->scaleX() == 0 || node->scaleY() == 0 || !node->isRunning()) return;
    const auto kids = node->sortedChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i) collect(kids[i], out);
    if (node->touchHandler()) out.push_back(node);
    for (; i < kids.size(); ++i) collect(kids[i], out);
}

std::vector<Node*> touchableNodes(Node* root) {
    std::vector<Node*> out;
    if (root) collect(root, out);
    return out;
}

void TouchDispatcher::began(Node* root, Vec2 location) {
    // A press during an active touch cancels the old one first, so its owner still hears an end.
    if (active_) cancelled();
    touch_ = {0, location, location, location};
    active_ = true;
    owner_.reset();
    background_.clear();
    const auto nodes = touchableNodes(root);
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        Node* node = *it;
        TouchHandler* h = node->touchHandler();
        if (h->kind != TouchHandler::Kind::Targeted || !h->began) continue;
        if (h->hitTest && !node->hitTest(location)) continue;
        // The callback may remove the node from the tree; this reference keeps it alive until the
        // call returns.
        auto keep = node->self();
        if (h->began(touch_)) {
            owner_ = keep;
            return;
        }
    }
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        Node* node = *it;
        TouchHandler* h = node->touchHandler();
        if (!h || h->kind != TouchHandler::Kind::Background || !h->began) continue;
        auto keep = node->self();
        if (h->began(touch_)) background_.push_back(keep);
    }
}

void TouchDispatcher::deliver(void (*what)(TouchHandler&, const Touch&)) {
    if (auto owner = owner_.lock()) {
        // An owner that has left the scene gets nothing, and the event is not passed on to anyone
        // else.
        if (owner->isRunning() && owner->touchHandler()) what(*owner->touchHandler(), touch_);
        return;
    }
    // Iterates over a copy because a callback may begin or cancel a touch, which clears the list.
    for (auto& weak : std::vector(background_)) {
        if (auto node = weak.lock(); node && node->isRunning() && node->touchHandler()) {
            what(*node->touchHandler(), touch_);
        }
    }
}

void TouchDispatcher::moved(Vec2 location) {
    if (!active_) return;
    touch_.previous = touch_.location;
    touch_.location = location;
    if (auto owner = owner_.lock()) {
        // An ancestor that scrolls may take the touch over from the button under the finger.
        for (Node* p = owner->parent(); p; p = p->parent()) {
            TouchHandler* h = p->touchHandler();
            if (!h || !h->intercept || !p->isRunning()) continue;
            if (h->intercept(touch_)) {
                if (owner->touchHandler() && owner->touchHandler()->cancelled) {
                    owner->touchHandler()->cancelled(touch_);
                }
                // The nearest willing ancestor wins. The delivery below locks the owner afresh, so
                // the new owner receives this same move.
                owner_ = p->self();
                break;
            }
        }
    }
    deliver([](TouchHandler& h, const Touch& t) {
        if (h.moved) h.moved(t);
    });
}

void TouchDispatcher::ended(Vec2 location) {
    if (!active_) return;
    touch_.previous = touch_.location;
    touch_.location = location;
    // Cleared before delivery, so a callback that calls cancelled() returns at once instead of
    // notifying the owner twice.
    active_ = false;
    deliver([](TouchHandler& h, const Touch& t) {
        if (h.ended) h.ended(t);
    });
    owner_.reset();
    background_.clear();
}

void TouchDispatcher::cancelled() {
    if (!active_) return;
    active_ = false;
    deliver([](TouchHandler& h, const Touch& t) {
        if (h.cancelled) h.cancelled(t);
    });
    owner_.reset();
    background_.clear();
}

}  // namespace engine
