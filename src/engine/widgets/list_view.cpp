/*
 * Lines up items in the order of a vector kept beside the scroll view's content. Changes to the
 * items, gap, margins, gravity or view size end in refreshLayout(), which first adds up the
 * lengths to size the content and then places each item. Since y grows upwards, a vertical list is
 * filled from the top edge down.
 */
#include "engine/widgets/list_view.h"

#include <algorithm>

namespace engine {

ListView::ListView(Size viewSize, Direction direction)
    : ScrollView(viewSize, direction == Direction::Horizontal ? Direction::Horizontal : Direction::Vertical) {
    if (direction == Direction::Horizontal) gravity_ = Gravity::CenterVertical;
}

void ListView::pushBackItem(NodePtr item) {
    insertItem(std::move(item), items_.size());
}

void ListView::insertItem(NodePtr item, size_t index) {
    if (!item) return;
    // Inserting an item that is already in the list does nothing; it does not move it to `index`.
    if (indexOf(item.get()) != npos) return;
    index = std::min(index, items_.size());
    // Must come before the next line, which moves `item` away.
    addContent(item);
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    refreshLayout();
}

void ListView::removeAllItems() {
    // The list is already empty while the items leave their parent, and the local vector keeps
    // them alive until the loop is done.
    auto gone = std::move(items_);
    items_.clear();
    for (auto& item : gone) item->removeFromParent();
    refreshLayout();
}

size_t ListView::indexOf(const Node* item) const {
    const auto it =
        std::find_if(items_.begin(), items_.end(), [&](const NodePtr& n) { return n.get() == item; });
    return it == items_.end() ? npos : static_cast<size_t>(it - items_.begin());
}

void ListView::setItemsMargin(float gap) {
    gap_ = gap;
    refreshLayout();
}

void ListView::setMargins(Margins margins) {
    margins_ = margins;
    refreshLayout();
}

void ListView::setGravity(Gravity g) {
    gravity_ = g;
    refreshLayout();
}

namespace {
// 0 puts the item at the start of the cross axis (left, or bottom), 1 at its end.
float crossFactor(ListView::Gravity g) {
    // The direction plays no part here: on a vertical list Top acts like Right, and Bottom like
    // Left.
    switch (g) {
        case ListView::Gravity::Left:
        case ListView::Gravity::Bottom:
            return 0;
        case ListView::Gravity::Right:
        case ListView::Gravity::Top:
            return 1;
        case ListView::Gravity::CenterHorizontal:
        case ListView::Gravity::CenterVertical:
            break;
    }
    return 0.5f;
}
}  // namespace

void ListView::refreshLayout() {
    const bool vertical = direction() == Direction::Vertical;
    const Size view = contentSize();
    float length = 0;  // along the list: the items and the gaps between them
    for (const auto& item : items_) {
        const Size s = item->boundingBox().size;
        length += vertical ? s.height : s.width;
    }
    // Three items of 50 with a gap of 10 make 170. The check keeps size() - 1 from wrapping around
    // on an empty list.
    if (!items_.empty()) length += gap_ * static_cast<float>(items_.size() - 1);
    const Size inner = vertical ? Size{view.width, margins_.top + length + margins_.bottom}
                                : Size{margins_.left + length + margins_.right, view.height};
    setInnerContainerSize(inner);
    const Size box = innerContainerSize();  // at least the view
    const float cross = crossFactor(gravity_);
    // Starts from the real content height, so a short list sits at the top. With height 300, top
    // margin 5, items of 50 and gap 10, the lower edges are at 245, 185 and 125.
    float along = vertical ? box.height - margins_.top : margins_.left;
    for (const auto& item : items_) {
        const Size s = item->boundingBox().size;
        if (vertical) {
            // An item wider than the space makes this negative, and centring then lets it stick
            // out equally on both sides.
            const float room = box.width - margins_.left - margins_.right - s.width;
            along -= s.height;
            placeBox(*item, {margins_.left + room * cross, along});
            along -= gap_;
        } else {
            const float room = box.height - margins_.top - margins_.bottom - s.height;
            placeBox(*item, {along, margins_.bottom + room * cross});
            along += s.width + gap_;
        }
    }
}

void ListView::setContentSize(Size viewSize) {
    // The base goes first because refreshLayout() reads the new contentSize().
    ScrollView::setContentSize(viewSize);
    refreshLayout();
}

}  // namespace engine
