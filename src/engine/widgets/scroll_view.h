#pragma once
// A window onto content larger than itself. The content lives in an inner container whose bottom-left
// corner sits at `innerPosition()` in the view; at rest the container covers the view. Dragging moves it,
// a fling coasts on, and with bounce the content may be pulled past its edges and springs back. A drag of
// more than a few units takes the touch from the button under the finger. What lies outside the view's box
// is not drawn and cannot be touched.
#include <functional>
#include <memory>

#include "engine/widgets/scroll_bar.h"
#include "engine/widgets/scroll_motion.h"
#include "engine/widgets/widget.h"

namespace engine {

class ScrollView : public Widget {
  public:
    enum class Direction { Vertical, Horizontal, Both };
    /// How far (design units) a finger moves before a drag takes the touch from a child.
    static constexpr float kDragThreshold = 10;

    explicit ScrollView(Size viewSize, Direction direction = Direction::Vertical);
    static std::shared_ptr<ScrollView> create(Size viewSize, Direction direction = Direction::Vertical) {
        return make<ScrollView>(viewSize, direction);
    }

    Direction direction() const { return direction_; }
    /// The view's size; the content keeps its top-left corner in place.
    void setContentSize(Size viewSize) override;
    /// At least the view's size on each axis; the content keeps its top-left corner in place.
    void setInnerContainerSize(Size size);
    Size innerContainerSize() const { return container_->contentSize(); }
    Node* container() const { return container_.get(); }
    void addContent(NodePtr node, int z = 0, int tag = kNoTag) {
        container_->addChild(std::move(node), z, tag);
    }

    Vec2 innerPosition() const { return container_->position(); }
    /// Moves the content at once, within its bounds, and stops any motion.
    void setInnerPosition(Vec2 p);

    void setBounceEnabled(bool on) { options_.bounce = on; }
    bool isBounceEnabled() const { return options_.bounce; }
    void setInertiaEnabled(bool on) { options_.inertia = on; }
    void setScrollBarEnabled(bool on);

    /// Moves the content by `delta` within its bounds (the mouse wheel): positive y brings up what lies
    /// below.
    virtual void scrollBy(Vec2 delta);
    void jumpToTop() { setInnerPosition({innerPosition().x, bounds().min.y}); }
    void jumpToBottom() { setInnerPosition({innerPosition().x, bounds().max.y}); }
    void jumpToLeft() { setInnerPosition({bounds().max.x, innerPosition().y}); }
    void jumpToRight() { setInnerPosition({bounds().min.x, innerPosition().y}); }
    void scrollToTop(float seconds) { scrollTo({innerPosition().x, bounds().min.y}, seconds); }
    void scrollToBottom(float seconds) { scrollTo({innerPosition().x, bounds().max.y}, seconds); }
    void scrollToLeft(float seconds) { scrollTo({bounds().max.x, innerPosition().y}, seconds); }
    void scrollToRight(float seconds) { scrollTo({bounds().min.x, innerPosition().y}, seconds); }
    /// Glides the content to that inner position (within bounds) in `seconds`.
    void scrollTo(Vec2 target, float seconds);

    /// Dragged, coasting, springing back or gliding.
    bool isScrolling() const { return !motion_.isIdle(); }
    bool isDragging() const { return motion_.phase() == ScrollMotion::Phase::Dragging; }
    /// Called whenever the content moves.
    void setScrollListener(std::function<void()> listener) { listener_ = std::move(listener); }

    /// Where the inner position may rest.
    ScrollBounds bounds() const;

    void visit(RenderContext& ctx) override;
    void onExit() override;

  protected:
    /// The finger lifted after a drag; coasts by default.
    virtual void onDragEnded();
    ScrollMotion& motion() { return motion_; }
    /// Places the content without touching the motion; keeps it within `bounds()` unless `free`.
    void moveContent(Vec2 p, bool free = false);
    /// Starts the frame timer for the current motion.
    void animate();

  private:
    Vec2 allowed(Vec2 delta) const;
    bool wantsTouch(const Touch& touch) const;
    void startDrag();
    void step(double dt);
    void resizeContent(Size inner, float oldViewHeight);
    void updateBars();

    NodePtr container_;
    Direction direction_;
    ScrollMotion motion_;
    ScrollMotion::Options options_;
    std::shared_ptr<ScrollBar> vBar_, hBar_;
    std::function<void()> listener_;
};

using ScrollViewPtr = std::shared_ptr<ScrollView>;

}  // namespace engine
