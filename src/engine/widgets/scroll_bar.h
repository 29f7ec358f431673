#pragma once
// The thin bar along the edge of a scroll view that shows which part of the content is in view.
#include "engine/core/node.h"

namespace engine {

class ScrollBar : public Node {
  public:
    enum class Axis { Vertical, Horizontal };
    explicit ScrollBar(Axis axis);

    /// Places the bar inside a view of `view` size over content of `inner` size whose corner lies at
    /// `position` (as in the scroll view). The bar hides when everything is in view.
    void update(Size view, Size inner, Vec2 position);

    void draw(RenderContext& ctx) override;

  private:
    Axis axis_;
};

}  // namespace engine
