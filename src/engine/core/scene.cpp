/*
 * Gives layers their screen size and centre pivot, and paints a colour layer by keeping its colour
 * as node tint and opacity, then filling its transformed box with the colour the context reports.
 */
#include "engine/core/scene.h"

#include "engine/core/director.h"
#include "engine/render/render_context.h"
#include "engine/render/renderer.h"

namespace engine {

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    // Without a director, a layer falls back to 768 by 1024.
    setContentSize(Director::exists() ? Director::instance().visibleSize() : Size{768, 1024});
}

LayerColor::LayerColor(Color4B color) {
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

LayerColor::LayerColor(Color4B color, Size size) : LayerColor(color) {
    setContentSize(size);
}

void LayerColor::draw(RenderContext& ctx) {
    if (!ctx.drawing || !ctx.renderer) return;
    const Size s = contentSize();
    // Corner order is bottom-left, bottom-right, top-left, top-right: row by row, not around the
    // edge.
    const Vec2 corners[4] = {ctx.transform.apply({0, 0}), ctx.transform.apply({s.width, 0}),
                             ctx.transform.apply({0, s.height}), ctx.transform.apply({s.width, s.height})};
    ctx.renderer->fillQuad(corners, ctx.displayColor());
}

}  // namespace engine
