/*
 * Turns touches, the wheel and scroll calls into positions of the inner container, clips drawing
 * to the view's box and keeps the bars in step. The touch handlers feed finger movement to
 * motion_, which holds the phase and works out positions; moveContent() applies them, updates the
 * bars and calls the listener. A frame timer runs step() until the motion is idle, so whatever
 * starts a motion calls animate() after it. Positions are those of the content's bottom-left
 * corner, so the top of tall content shows at the lowest y.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/director.h"
#include "engine/render/render_context.h"
#include "engine/render/renderer.h"

namespace engine {

namespace {
constexpr const char* kTimer = "scroll";
constexpr int kBarZ = INT_MAX;
}  // namespace

ScrollView::ScrollView(Size viewSize, Direction direction) : container_(make<Node>()), direction_(direction) {
    addChild(container_);
    setContentSize(viewSize);
    TouchHandler touch;
    touch.began = [this](const Touch&) {
        if (!isEnabled()) return false;
        startDrag();
        return true;
    };
    touch.moved = [this](const Touch& t) {
        // A listener or caller may have stopped the motion in mid-touch with setInnerPosition().
        // Without this test drag() would begin a new drag by itself.
        if (isDragging()) {
            moveContent(motion_.drag(innerPosition(), allowed(t.delta()), bounds(), options_), true);
        }
    };
    touch.ended = [this](const Touch&) {
        if (isDragging()) onDragEnded();
    };
    touch.cancelled = [this](const Touch&) {
        if (!isDragging()) return;
        ScrollMotion::Options still = options_;
        // A cancelled touch must not fling, so release() can only spring back or stop.
        still.inertia = false;
        motion_.release(innerPosition(), bounds(), still, 0);
        animate();
    };
    touch.intercept = [this](const Touch& t) {
        if (!wantsTouch(t)) return false;
        startDrag();
        return true;
    };
    // The wheel turns away from the player to see what lies above (or to the left).
    touch.scrolled = [this](float dy) {
        if (!isEnabled()) return false;
        // With y at -100, a turn of 30 moves the content down to -130, nearer its top.
        scrollBy(direction_ == Direction::Horizontal ? Vec2{dy, 0} : Vec2{0, -dy});
        return true;
    };
    setTouchHandler(std::move(touch));
}

void ScrollView::setContentSize(Size viewSize) {
    // Read before the size changes, as resizeContent() needs the old height to find where the
    // content's top was.
    const float oldViewHeight = contentSize().height;
    Node::setContentSize(viewSize);
    resizeContent(innerContainerSize(), oldViewHeight);
}

void ScrollView::setInnerContainerSize(Size size) {
    resizeContent(size, contentSize().height);
}

void ScrollView::resizeContent(Size inner, float oldViewHeight) {
    const Size view = contentSize();
    const Size old = innerContainerSize();
    const Vec2 p = innerPosition();
    // With a view 100 high, content of 400 and y at -250 the gap is -50: 50 units are hidden
    // above. Growing the content to 500 gives y = 100 - 500 + 50 = -350, which still hides 50.
    const float gapAbove = oldViewHeight - (p.y + old.height);  // from the view's top to the content's top
    const Size fitted{std::max(inner.width, view.width), std::max(inner.height, view.height)};
    container_->setContentSize(fitted);
    moveContent({p.x, view.height - fitted.height - gapAbove});
    updateBars();  // the bars' length changes even when the content stays put
}

ScrollBounds ScrollView::bounds() const {
    const Size view = contentSize();
    const Size inner = innerContainerSize();
    // A view of 100 over content of 400 allows y from -300 to 0. The min with 0 keeps the lower
    // bound from passing the upper one, which std::clamp requires.
    return {{std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height)}, {0, 0}};
}

void ScrollView::moveContent(Vec2 p, bool free) {
    const Vec2 to = free ? p : bounds().clamp(p);
    if (to == innerPosition()) return;
    container_->setPosition(to);
    updateBars();
    if (listener_) {
        // The copy keeps the function alive while it runs, even if it calls setScrollListener() to
        // replace itself.
        auto listener = listener_;
        listener();
    }
}

void ScrollView::setInnerPosition(Vec2 p) {
    // This ends a drag too: later moves of the same touch are ignored, since the phase is no
    // longer Dragging.
    motion_.stop();
    unschedule(kTimer);
    moveContent(p);
}

void ScrollView::scrollBy(Vec2 delta) {
    setInnerPosition(innerPosition() + allowed(delta));
}

void ScrollView::scrollTo(Vec2 target, float seconds) {
    const Vec2 to = bounds().clamp(target);
    if (seconds <= 0) {
        setInnerPosition(to);
        return;
    }
    motion_.glide(innerPosition(), to, seconds);
    animate();
}

Vec2 ScrollView::allowed(Vec2 delta) const {
    switch (direction_) {
        case Direction::Vertical:
            return {0, delta.y};
        case Direction::Horizontal:
            return {delta.x, 0};
        case Direction::Both:
            break;
    }
    return delta;
}

// A drag along the view's own axis takes the touch over; one mostly across it is left to the child
// (which may be a scroll view of the other direction).
bool ScrollView::wantsTouch(const Touch& touch) const {
    if (!isEnabled()) return false;
    const Vec2 d = touch.location - touch.start;
    const float along = std::abs(direction_ == Direction::Horizontal ? d.x : d.y);
    const float across = std::abs(direction_ == Direction::Horizontal ? d.y : d.x);
    if (direction_ == Direction::Both) return d.length() > kDragThreshold;
    // On a vertical view a move of (8, 12) is taken, while (14, 12) stays with the child.
    return along > kDragThreshold && along >= across;
}

void ScrollView::startDrag() {
    motion_.beginDrag();
    // Set at each drag's start, so that the limit of half a view follows the view's current size.
    options_.maxOvershoot = {contentSize().width / 2, contentSize().height / 2};
    // The timer is needed even while the finger leads: step() then leaves the position alone but
    // samples the finger's speed, from which the fling starts.
    animate();
}

void ScrollView::onDragEnded() {
    motion_.release(innerPosition(), bounds(), options_, Director::instance().frameInterval());
    animate();
}

void ScrollView::animate() {
    if (!isScheduled(kTimer)) schedule(kTimer, [this](float dt) { step(dt); });
}

void ScrollView::step(double dt) {
    // Free, because a coasting or returning position may lie past the bounds, and clamping it
    // would cut the bounce short.
    moveContent(motion_.step(dt, innerPosition(), bounds(), options_), true);
    // Tested after the listener has run, so a glide it started keeps the timer.
    if (motion_.isIdle()) unschedule(kTimer);
}

void ScrollView::onExit() {
    motion_.stop();
    unschedule(kTimer);
    Widget::onExit();
}

// --- look -------------------------------------------------------------------------------------------------

void ScrollView::setScrollBarEnabled(bool on) {
    // Old bars go first, so switching on twice does not leave two sets.
    for (auto* bar : {&vBar_, &hBar_}) {
        if (*bar) (*bar)->removeFromParent();
        bar->reset();
    }
    if (!on) return;
    if (direction_ != Direction::Horizontal) vBar_ = make<ScrollBar>(ScrollBar::Axis::Vertical);
    if (direction_ != Direction::Vertical) hBar_ = make<ScrollBar>(ScrollBar::Axis::Horizontal);
    for (const auto& bar : {vBar_, hBar_}) {
        if (!bar) continue;
        bar->setColor(Color3B::kGray);
        addChild(bar, kBarZ);
    }
    updateBars();
}

void ScrollView::updateBars() {
    for (const auto& bar : {vBar_, hBar_}) {
        if (bar) bar->update(contentSize(), innerContainerSize(), innerPosition());
    }
}

void ScrollView::visit(RenderContext& ctx) {
    const bool clip = isVisible() && ctx.drawing && (ctx.renderer != nullptr);
    if (clip) {
        const Size s = contentSize();
        // At this point ctx.transform is still the parent's, so the view's own transform is
        // multiplied in.
        ctx.renderer->pushClipRect(
            (ctx.transform * nodeToParentTransform()).applyToRect({0, 0, s.width, s.height}));
    }
    Widget::visit(ctx);
    // Uses the flag from before the visit, so each push gets its pop even if the visibility
    // changed meanwhile.
    if (clip) ctx.renderer->popClipRect();
}

}  // namespace engine
