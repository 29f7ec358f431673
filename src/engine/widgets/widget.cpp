/*
 * Limits a widget's touches to what the scroll views around it leave visible, and offers helpers
 * that place nodes by their bounding boxes. The scroll view checks walk up the parent chain.
 */
#include "engine/widgets/widget.h"

#include "engine/widgets/scroll_view.h"

namespace engine {

void Widget::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    onEnabledChanged();
}

bool Widget::hitTest(Vec2 world) const {
    return Node::hitTest(world) && visibleThroughClips(*this, world);
}

bool visibleThroughClips(const Node& node, Vec2 world) {
    for (const Node* p = node.parent(); p; p = p->parent()) {
        const auto* view = dynamic_cast<const ScrollView*>(p);
        // Calls Node's test directly: Widget's would walk the same ancestors again for each view
        // found.
        if (view && !view->Node::hitTest(world)) return false;
    }
    return true;
}

bool insideMovingScrollView(const Node& node) {
    for (const Node* p = node.parent(); p; p = p->parent()) {
        const auto* view = dynamic_cast<const ScrollView*>(p);
        if (view && view->isScrolling() && !view->isDragging()) return true;
    }
    return false;
}

void placeBox(Node& node, Vec2 corner) {
    const Rect box = node.boundingBox();
    // Shifts by the box's error: an origin at 5 wanted at 20 adds 15 to the position, whatever the
    // anchor.
    node.setPosition(node.position() + (corner - box.origin));
}

void centreBox(Node& node, Vec2 centre) {
    const Size s = node.boundingBox().size;
    placeBox(node, {centre.x - s.width / 2, centre.y - s.height / 2});
}

}  // namespace engine
