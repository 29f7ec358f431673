/*
 * Keeps the tree of nodes and what each one carries: actions, timers, a touch handler and its
 * place in the parent. A parent owns its children, and a child points back with a raw pointer. The
 * director calls tick, which steps actions and then timers, and visit for drawing; onEnter and
 * onExit pass the running state down. Callbacks may change the tree or the lists meanwhile, so the
 * loops that make them walk copies.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <cmath>

#include "engine/core/director.h"
#include "engine/render/render_context.h"

namespace engine {

// Shared between timers_ and the copy that runTimers walks, so that a cancelled flag set by one
// callback is seen there at once.
struct Node::Timer {
    std::string key;
    TimerCallback callback;
    double interval = 0;
    unsigned repeatsLeft = kRepeatForever;  ///< calls still to come after the first; kRepeatForever: endless
    double delay = 0;
    double elapsed = 0;
    bool started = false;
    bool cancelled = false;
};

Node::Node() = default;

Node::~Node() {
    // A node may outlive the director.
    if (Director::exists()) Director::instance().removeKeyListener(this);
    // Children that someone else still holds must not point at a dead parent.
    for (auto& child : children_) child->parent_ = nullptr;
}

void Node::addChild(NodePtr child, int z, int tag) {
    if (!child || child.get() == this) return;
    // The argument holds the child, so leaving the old parent does not destroy it.
    if (child->parent_) child->removeFromParent();
    child->parent_ = this;
    child->z_ = z;
    if (tag != kNoTag) child->tag_ = tag;
    // Breaks ties between equal z: the one added earlier is drawn first.
    child->arrival_ = nextArrival_++;
    Node& added = *child;
    children_.push_back(std::move(child));
    childrenDirty_ = true;
    if (running_) added.onEnter(), added.onEnterTransitionDidFinish();
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void Node::removeChild(Node* child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const NodePtr& c) { return c.get() == child; });
    if (it == children_.end()) return;
    NodePtr keep = *it;  // the child may be running one of its own callbacks right now
    children_.erase(it);
    // parent_ is cleared last, so onExit can still reach the parent.
    if (keep->running_) keep->onExit();
    keep->parent_ = nullptr;
}

void Node::removeAllChildren() {
    // Taken out first, so that children added by an onExit land in the emptied list and stay.
    auto old = std::move(children_);
    children_.clear();
    for (auto& child : old) {
        if (child->running_) child->onExit();
        child->parent_ = nullptr;
    }
}

Node* Node::childByTag(int tag) const {
    for (const auto& c : children_) {
        if (c->tag_ == tag) return c.get();
    }
    return nullptr;
}

void Node::setLocalZOrder(int z) {
    z_ = z;
    if (parent_) parent_->childrenDirty_ = true;
}

Node* Node::root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

void Node::sortIfNeeded() const {
    if (!childrenDirty_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const NodePtr& a, const NodePtr& b) {
        return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

std::vector<Node*> Node::sortedChildren() const {
    sortIfNeeded();
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

// Read the product from right to left: the anchor point moves to the origin, then come scale,
// rotation and the move to the pivot. An unscaled, unrotated 100 by 50 node with anchor (0.5, 0.5)
// at (200, 100) has its lower left corner at (150, 75), or at (200, 100) with ignoreAnchor_.
Affine Node::nodeToParentTransform() const {
    const Vec2 anchorPx{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    Vec2 pivot = position_;
    if (ignoreAnchor_) pivot += anchorPx;
    Affine t = Affine::translation(pivot.x, pivot.y);
    if (rotation_ != 0) t = t * Affine::rotation(rotation_);
    if (scaleX_ != 1 || scaleY_ != 1) t = t * Affine::scaling(scaleX_, scaleY_);
    return t * Affine::translation(-anchorPx.x, -anchorPx.y);
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

bool Node::isShownInWorld() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_ || n->scaleX_ == 0 || n->scaleY_ == 0) return false;
    }
    return true;
}

// --- actions ----------------------------------------------------------------------------------------------

Action* Node::runAction(ActionPtr action) {
    if (!action) return nullptr;
    std::shared_ptr<Action> shared(std::move(action));
    shared->start(this);
    // An action added during stepActions is not in its snapshot and takes its first step in a
    // later frame.
    actions_.push_back(shared);
    return shared.get();
}

void Node::stopAllActions() {
    auto old = std::move(actions_);
    actions_.clear();
    for (auto& a : old) {
        if (!a->isDone()) a->stop();
    }
}

void Node::stopAction(const Action* action) {
    auto it =
        std::find_if(actions_.begin(), actions_.end(), [&](const auto& a) { return a.get() == action; });
    if (it == actions_.end()) return;
    auto keep = *it;
    actions_.erase(it);
    keep->stop();
}

void Node::stopActionByTag(int tag) {
    if (Action* a = actionByTag(tag)) stopAction(a);
}

Action* Node::actionByTag(int tag) const {
    for (const auto& a : actions_) {
        // Finished actions can linger until stepActions prunes them, so they are passed over.
        if (a->tag() == tag && !a->isDone()) return a.get();
    }
    return nullptr;
}

int Node::numberOfRunningActions() const {
    return static_cast<int>(
        std::count_if(actions_.begin(), actions_.end(), [](const auto& a) { return !a->isDone(); }));
}

void Node::pruneActions() {
    std::erase_if(actions_, [](const auto& a) { return a->isDone(); });
}

// --- timers -----------------------------------------------------------------------------------------------

void Node::schedule(const std::string& key, TimerCallback callback, float interval, unsigned repeat,
                    float delay) {
    for (auto& t : timers_) {
        if (t->key == key && !t->cancelled) {
            // Scheduling a running timer again changes its rhythm but never doubles it.
            t->interval = interval;
            // The callback, the elapsed time and the started flag stay as they were.
            t->repeatsLeft = repeat;
            t->delay = delay;
            return;
        }
    }
    auto t = std::make_shared<Timer>();
    t->key = key;
    t->callback = std::move(callback);
    t->interval = interval;
    t->repeatsLeft = repeat;
    t->delay = delay;
    timers_.push_back(std::move(t));
}

void Node::scheduleOnce(const std::string& key, TimerCallback callback, float delay) {
    // Makes a single call, at the next tick without a delay or else once the delay has passed, and
    // hands it the frame's dt.
    schedule(key, std::move(callback), 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
    for (auto& t : timers_) {
        // Erasing does not reach the copy that runTimers may be walking; the flag does.
        if (t->key == key) t->cancelled = true;
    }
    std::erase_if(timers_, [&](const auto& t) { return t->key == key; });
}

bool Node::isScheduled(const std::string& key) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const auto& t) { return t->key == key && !t->cancelled; });
}

// Times are compared with a small tolerance so that thirty frames of 1/60 s make exactly half a second.
static constexpr double kTimeEpsilon = 1e-6;

void Node::tick(double dt) {
    NodePtr keepAlive = shared_from_this();  // a callback may remove this node or its ancestors
    if (!actions_.empty()) stepActions(dt);
    if (!timers_.empty()) runTimers(dt);
}

void Node::stepActions(double dt) {
    auto snapshot = actions_;
    for (auto& a : snapshot) {
        if (a->isDone() || a->target() != this) continue;
        if (std::find(actions_.begin(), actions_.end(), a) == actions_.end()) {
            continue;  // stopped meanwhile
        }
        a->step(dt);
    }
    pruneActions();
}

void Node::runTimers(double dt) {
    auto snapshot = timers_;  // callbacks may add or drop timers meanwhile
    for (auto& t : snapshot) {
        if (!t->cancelled) runTimer(*t, dt);
    }
    std::erase_if(timers_, [](const auto& t) { return t->cancelled; });
}

void Node::runTimer(Timer& t, double dt) {
    t.elapsed += dt;
    while (!t.cancelled) {
        // Without a delay the first call comes one interval after scheduling, as every later one.
        const double due = t.started || t.delay <= 0 ? t.interval : t.delay;
        // An interval of 0.1 and a dt of 0.25 make two calls with 0.1 each and leave 0.05 for the
        // next frame.
        if (t.elapsed + kTimeEpsilon < due) break;
        const bool perFrame = t.interval <= 0;
        const auto passed = static_cast<float>(perFrame || due <= 0 ? dt : due);
        // The tolerance can let a call come slightly early, which would leave a tiny negative
        // rest.
        t.elapsed = perFrame ? 0.0 : std::max(0.0, t.elapsed - due);
        t.started = true;
        // A repeat of 2 makes three calls in all. The timer is cancelled before its last callback,
        // which can then schedule the same key as a new timer.
        if (t.repeatsLeft == 0) {
            t.cancelled = true;
        } else if (t.repeatsLeft != kRepeatForever) {
            --t.repeatsLeft;
        }
        auto callback = t.callback;  // the callback may unschedule or reschedule its own key
        callback(passed);
        // Without an interval due is 0 from here on, and an endless timer would never leave the
        // loop.
        if (perFrame) break;
    }
}

// --- life -------------------------------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children enter: a child added meanwhile is entered by addChild and, not being
    // in the copy, is not entered again below.
    running_ = true;
    auto kids = children_;
    for (auto& c : kids) {
        if (c->parent_ == this) c->onEnter();
    }
}

void Node::onExit() {
    // Cleared first, so a child added during the exit is not entered.
    running_ = false;
    auto kids = children_;
    for (auto& c : kids) {
        if (c->parent_ == this) c->onExit();
    }
}

// --- touches ----------------------------------------------------------------------------------------------

void Node::setTouchHandler(TouchHandler handler) {
    touch_ = std::make_unique<TouchHandler>(std::move(handler));
}

// Tests the content box in the node's own space. Points on the edges count as hits, and visibility
// is not looked at here.
bool Node::hitTest(Vec2 world) const {
    const Vec2 local = convertToNodeSpace(world);
    return Rect(0, 0, contentSize_.width, contentSize_.height).contains(local);
}

// --- drawing ----------------------------------------------------------------------------------------------

void Node::visit(RenderContext& ctx) {
    if (!visible_) return;
    const RenderContext parent = ctx;
    ctx.transform = parent.transform * nodeToParentTransform();
    ctx.opacity = parent.opacity * (static_cast<float>(opacity_) / 255.0f);
    // Tints multiply: 200 under a parent's 128 gives 200 * 128 / 255 = 100.
    ctx.color = {static_cast<uint8_t>(parent.color.r * color_.r / 255),
                 static_cast<uint8_t>(parent.color.g * color_.g / 255),
                 static_cast<uint8_t>(parent.color.b * color_.b / 255)};
    RenderContext forChildren = ctx;
    // Without the cascade children start from full opacity, so they lose the ancestors' share as
    // well as this node's.
    if (!cascadeOpacity_) forChildren.opacity = 1;
    if (!cascadeColor_) forChildren.color = Color3B::kWhite;
    sortIfNeeded();
    auto kids = children_;
    size_t i = 0;
    // Children with negative z are drawn behind the node's own picture, the rest over it.
    for (; i < kids.size() && kids[i]->z_ < 0; ++i) {
        RenderContext c = forChildren;
        kids[i]->visit(c);
    }
    draw(ctx);
    for (; i < kids.size(); ++i) {
        RenderContext c = forChildren;
        kids[i]->visit(c);
    }
    // Callers may use ctx again, as Director::render does for its second pass.
    ctx = parent;
}

}  // namespace engine
