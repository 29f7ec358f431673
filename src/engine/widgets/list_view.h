#pragma once
// A scroll view that lines its items up in order, top to bottom or left to right, with a gap between them
// and margins inside the content; the content grows to hold them all.
#include <memory>
#include <vector>

#include "engine/widgets/scroll_view.h"

namespace engine {

struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class ListView : public ScrollView {
  public:
    /// Where an item sits across the list: for a vertical list Left, CenterHorizontal or Right; for a
    /// horizontal one Top, CenterVertical or Bottom.
    enum class Gravity { Left, CenterHorizontal, Right, Top, CenterVertical, Bottom };
    static constexpr size_t npos = static_cast<size_t>(-1);

    explicit ListView(Size viewSize, Direction direction = Direction::Vertical);
    static std::shared_ptr<ListView> create(Size viewSize, Direction direction = Direction::Vertical) {
        return make<ListView>(viewSize, direction);
    }

    void pushBackItem(NodePtr item);
    /// At `index` (the end when past it).
    void insertItem(NodePtr item, size_t index);
    void removeAllItems();
    const std::vector<NodePtr>& items() const { return items_; }
    Node* item(size_t index) const { return index < items_.size() ? items_[index].get() : nullptr; }
    /// npos when it is not an item of this list.
    size_t indexOf(const Node* item) const;

    void setItemsMargin(float gap);
    float itemsMargin() const { return gap_; }
    void setMargins(Margins margins);
    const Margins& margins() const { return margins_; }
    void setGravity(Gravity g);

    /// Places the items again; call it after an item changed its size.
    void refreshLayout();
    void setContentSize(Size viewSize) override;

  private:
    std::vector<NodePtr> items_;
    float gap_ = 0;
    Margins margins_;
    Gravity gravity_ = Gravity::CenterHorizontal;
};

using ListViewPtr = std::shared_ptr<ListView>;

}  // namespace engine
