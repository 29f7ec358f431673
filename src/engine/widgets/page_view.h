#pragma once
// Pages side by side, left to right, that come to rest one at a time in the middle of the view. After a
// drag the view turns to the nearest page, or on to the next one after a quick flick.
#include <memory>
#include <vector>

#include "engine/widgets/scroll_view.h"

namespace engine {

class PageView : public ScrollView {
  public:
    static constexpr float kTurnSeconds = 0.3f;
    /// A release faster than this (units per second) turns the page even when the drag was short.
    static constexpr float kFlickSpeed = 300;

    /// `pageSize` defaults to the view's size.
    explicit PageView(Size viewSize, Size pageSize = {});
    static std::shared_ptr<PageView> create(Size viewSize, Size pageSize = {}) {
        return make<PageView>(viewSize, pageSize);
    }

    /// A page's box is centred in its place: give it the page size.
    void addPage(NodePtr page);
    void insertPage(NodePtr page, size_t index);
    const std::vector<NodePtr>& pages() const { return pages_; }
    size_t pageCount() const { return pages_.size(); }

    Size pageSize() const { return pageSize_; }
    /// The gap between neighbouring pages; negative makes them overlap.
    void setPageSpacing(float spacing);
    float pageSpacing() const { return spacing_; }

    /// The page at rest in the middle, or the one the view is turning to.
    size_t currentPageIndex() const { return current_; }
    void scrollToPage(size_t index, float seconds = kTurnSeconds);
    /// Shows that page at once.
    void setCurrentPageIndex(size_t index);

    /// One page on, or back, in the direction of the move.
    void scrollBy(Vec2 delta) override;
    void setContentSize(Size viewSize) override;

  protected:
    void onDragEnded() override;

  private:
    float pitch() const;
    float restingX(size_t index) const { return -static_cast<float>(index) * pitch(); }
    size_t nearestPage() const;
    size_t clampIndex(long index) const;
    void layoutPages();

    std::vector<NodePtr> pages_;
    Size pageSize_;
    float spacing_ = 0;
    size_t current_ = 0;
};

using PageViewPtr = std::shared_ptr<PageView>;

}  // namespace engine
