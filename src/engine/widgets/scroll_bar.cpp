/*
 * Turns the sizes of view and content and the content's position into a bar's length and place,
 * then draws it as one quad. update() keeps its result as the node's own size, position and
 * visibility, and draw() reads only that, so each move or resize needs another update().
 */
#include "engine/widgets/scroll_bar.h"

#include <algorithm>

#include "engine/render/render_context.h"
#include "engine/render/renderer.h"

namespace engine {

namespace {
constexpr float kEdgeGap = 2;  ///< between the bar and the view's edge
constexpr float kThickness = 4;
}  // namespace

ScrollBar::ScrollBar(Axis axis) : axis_(axis) {
    setOpacity(160);
}

void ScrollBar::update(Size view, Size inner, Vec2 position) {
    const bool vertical = axis_ == Axis::Vertical;
    const float viewLength = vertical ? view.height : view.width;
    const float innerLength = vertical ? inner.height : inner.width;
    // Past this test the content is over half a unit longer than the view, so travel below is
    // never zero.
    setVisible(innerLength > viewLength + 0.5f && viewLength > 0);
    if (!isVisible()) return;
    const float track = viewLength - 2 * kEdgeGap;
    // A view of 100 over content of 400 gives a track of 96 and a bar of 24.
    const float length = std::max(2 * kThickness, track * viewLength / innerLength);
    // 0 when the start of the content shows (its top, or its left), 1 at its end.
    const float travel = innerLength - viewLength;
    const float shown = vertical ? (position.y - (viewLength - innerLength)) : -position.x;
    const float t = std::clamp(shown / travel, 0.0f, 1.0f);
    // The start of the content puts a vertical bar high, as y grows upwards: 1 * (96 - 24) + 2 =
    // 74.
    const float along = (vertical ? 1 - t : t) * (track - length) + kEdgeGap;
    if (vertical) {
        setContentSize({kThickness, length});
        setPosition(view.width - kEdgeGap - kThickness, along);
    } else {
        setContentSize({length, kThickness});
        setPosition(along, kEdgeGap);
    }
}

void ScrollBar::draw(RenderContext& ctx) {
    if (!ctx.drawing || !ctx.renderer) return;
    const Size s = contentSize();
    const Vec2 corners[4] = {ctx.transform.apply({0, 0}), ctx.transform.apply({s.width, 0}),
                             ctx.transform.apply({0, s.height}), ctx.transform.apply({s.width, s.height})};
    ctx.renderer->fillQuad(corners, ctx.displayColor());
}

}  // namespace engine
