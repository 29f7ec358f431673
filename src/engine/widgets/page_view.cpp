#include "engine/widgets/page_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/director.h"

namespace engine {

PageView::PageView(Size viewSize, Size pageSize)
    : ScrollView(viewSize, Direction::Horizontal),
      pageSize_(pageSize.width > 0 && pageSize.height > 0 ? pageSize : viewSize) {
    setInertiaEnabled(false);
}

void PageView::addPage(NodePtr page) {
    insertPage(std::move(page), pages_.size());
}

void PageView::insertPage(NodePtr page, size_t index) {
    if (!page || std::find(pages_.begin(), pages_.end(), page) != pages_.end()) return;
    index = std::min(index, pages_.size());
    addContent(page);
    pages_.insert(pages_.begin() + static_cast<std::ptrdiff_t>(index), std::move(page));
    layoutPages();
}

void PageView::setPageSpacing(float spacing) {
    spacing_ = spacing;
    layoutPages();
}

// Neighbouring pages' centres lie one pitch apart; overlapping pages still keep them a unit apart.
float PageView::pitch() const {
    return std::max(1.0f, pageSize_.width + spacing_);
}

size_t PageView::clampIndex(long index) const {
    if (pages_.empty() || index < 0) return 0;
    return std::min(static_cast<size_t>(index), pages_.size() - 1);
}

size_t PageView::nearestPage() const {
    return clampIndex(std::lround(-innerPosition().x / pitch()));
}

// The content is one view wide plus a pitch per further page, so that its left edge at the view's left
// shows the first page in the middle and its right edge at the view's right shows the last one there.
void PageView::layoutPages() {
    const Size view = contentSize();
    const float extra = pages_.empty() ? 0 : static_cast<float>(pages_.size() - 1) * pitch();
    setInnerContainerSize({view.width + extra, view.height});
    for (size_t i = 0; i < pages_.size(); ++i) {
        centreBox(*pages_[i], {view.width / 2 + static_cast<float>(i) * pitch(), view.height / 2});
    }
    current_ = clampIndex(static_cast<long>(current_));
    setInnerPosition({restingX(current_), 0});
}

void PageView::scrollToPage(size_t index, float seconds) {
    current_ = clampIndex(static_cast<long>(index));
    scrollTo({restingX(current_), 0}, seconds);
}

void PageView::setCurrentPageIndex(size_t index) {
    current_ = clampIndex(static_cast<long>(index));
    setInnerPosition({restingX(current_), 0});
}

void PageView::scrollBy(Vec2 delta) {
    const float along = delta.x != 0 ? -delta.x : delta.y;
    if (along == 0 || pages_.empty()) return;
    scrollToPage(clampIndex(static_cast<long>(current_) + (along > 0 ? 1 : -1)));
}

void PageView::onDragEnded() {
    const float speed = motion().endDrag(Director::instance().frameInterval()).x;
    const auto from = static_cast<long>(current_);  // the page the drag started on
    auto target = static_cast<long>(nearestPage());
    // The content moving left brings the next page in.
    if (speed < -kFlickSpeed) {
        target = std::max(target, from + 1);
    } else if (speed > kFlickSpeed) {
        target = std::min(target, from - 1);
    }
    scrollToPage(clampIndex(target));
}

void PageView::setContentSize(Size viewSize) {
    ScrollView::setContentSize(viewSize);
    layoutPages();
}

}  // namespace engine
