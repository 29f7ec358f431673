#include "engine/nodes/clipping_node.h"

#include <cmath>

#include "engine/nodes/draw_node.h"
#include "engine/render/render_context.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"

namespace engine {

namespace {
// Offscreen pictures grow in steps of this many pixels, so that a node that changes size a little keeps them.
constexpr int kTargetStep = 32;

// No stencil covers more than this; a larger box comes from a broken transform.
constexpr float kMaxPixels = 8192;

/// Lays the whole of a target's picture over its area, carried to design space by `transform`.
void drawTarget(Renderer& renderer, const RenderTarget& target, const Affine& transform, Color4B color,
                Blend blend = Blend::Premultiplied) {
    if (!target.valid()) return;
    const Rect a = target.area();
    const Vec2 corners[4] = {transform.apply(a.origin), transform.apply({a.maxX(), a.minY()}),
                             transform.apply({a.minX(), a.maxY()}), transform.apply({a.maxX(), a.maxY()})};
    renderer.drawQuad(target.texture().get(), corners, {0, 0, 1, 1}, color, blend);
}

int roundUp(int pixels) {
    return (pixels + kTargetStep - 1) / kTargetStep * kTargetStep;
}

struct PixelBox {
    Vec2 topLeft;  ///< in design space
    int width = 0;
    int height = 0;
};

/// The whole screen pixels that cover `box`, so that offscreen pixels laid back onto them blur nothing.
PixelBox alignToPixels(Rect box, Rect view, float ppu) {
    const float left = std::floor((box.minX() - view.minX()) * ppu);
    const float right = std::ceil((box.maxX() - view.minX()) * ppu);
    const float top = std::floor((view.maxY() - box.maxY()) * ppu);
    const float bottom = std::ceil((view.maxY() - box.minY()) * ppu);
    if (!(right - left <= kMaxPixels && bottom - top <= kMaxPixels)) return {{}, 0, 0};  // and never a NaN
    return {{view.minX() + left / ppu, view.maxY() - top / ppu},
            static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}

/// Widens `box` (in the space that `toSpace` maps the node's parent to) by what the node and its shown
/// children cover.
void addBounds(const Node& node, const Affine& toSpace, Rect& box, bool& any) {
    if (!node.isVisible()) return;
    const Affine t = toSpace * node.nodeToParentTransform();
    const auto* shape = dynamic_cast<const DrawNode*>(&node);
    Rect local = shape ? shape->shapeBounds() : Rect{{0, 0}, node.contentSize()};
    if (shape && shape->empty()) local = {};
    if (local.size.width > 0 && local.size.height > 0) {
        const Rect r = t.applyToRect(local);
        if (!any) box = r;
        const float x0 = std::fmin(box.minX(), r.minX());
        const float y0 = std::fmin(box.minY(), r.minY());
        const float x1 = std::fmax(box.maxX(), r.maxX());
        const float y1 = std::fmax(box.maxY(), r.maxY());
        box = {x0, y0, x1 - x0, y1 - y0};
        any = true;
    }
    for (const Node* child : node.sortedChildren()) addBounds(*child, t, box, any);
}
}  // namespace

void ClippingNode::setStencil(NodePtr stencil) {
    if (stencil_ && isRunning()) stencil_->onExit();
    stencil_ = std::move(stencil);
    if (stencil_ && isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

bool ClippingNode::prepareTargets(SDL_Renderer* renderer, int width, int height, float pixelsPerUnit) {
    const bool fits = content_ && content_->valid() && content_->pixelsPerUnit() == pixelsPerUnit &&
                      content_->texture()->pixelWidth() == width &&
                      content_->texture()->pixelHeight() == height;
    if (fits) return true;
    drawn_.reset();
    const Rect area{0, 0, static_cast<float>(width) / pixelsPerUnit,
                    static_cast<float>(height) / pixelsPerUnit};
    content_ = std::make_unique<RenderTarget>(renderer, area, pixelsPerUnit);
    mask_ = std::make_unique<RenderTarget>(renderer, area, pixelsPerUnit);
    return content_->valid() && mask_->valid();
}

// The children are drawn offscreen, multiplied there by the stencil's alpha (drawn into a second picture,
// so that everything outside the stencil counts as transparent), and the result is laid onto the screen.
// Drawing into another target makes a software rasteriser finish all that was queued before, so the
// offscreen picture is kept while the stencil and the children would draw exactly what they drew for it.
void ClippingNode::visit(RenderContext& ctx) {
    Renderer* renderer = ctx.renderer;
    if (!stencil_ || !ctx.drawing || !renderer || !renderer->canDraw()) {
        Node::visit(ctx);
        return;
    }
    if (!isVisible()) return;
    const Affine self = ctx.transform * nodeToParentTransform();
    Rect box;
    bool any = false;
    addBounds(*stencil_, self, box, any);
    if (!any) return;

    const float ppu = renderer->pixelsPerUnit();
    const PixelBox pixels = alignToPixels(box, renderer->view(), ppu);
    if (pixels.width <= 0 || pixels.height <= 0) return;
    const int width = roundUp(pixels.width);
    const int height = roundUp(pixels.height);
    const float areaHeight = static_cast<float>(height) / ppu;
    const Affine toTarget = Affine::translation(-pixels.topLeft.x, areaHeight - pixels.topLeft.y);
    const Affine fromTarget = Affine::translation(pixels.topLeft.x, pixels.topLeft.y - areaHeight);

    RenderContext stencilCtx = ctx;
    stencilCtx.transform = toTarget * self;
    stencilCtx.opacity = 1;
    stencilCtx.color = Color3B::kWhite;
    RenderContext inner = ctx;
    inner.transform = toTarget * ctx.transform;
    const auto drawBoth = [&](auto&& between) {
        stencil_->visit(stencilCtx);
        between();
        Node::visit(inner);
    };

    if (RenderProbe* outer = renderer->probe()) {  // inside another probe: only what would be drawn counts
        for (float v : {pixels.topLeft.x, pixels.topLeft.y, areaHeight}) outer->fold(v);
        outer->drawsTargets = true;
        drawBoth([] {});
        return;
    }
    if (!prepareTargets(renderer->sdl(), width, height, ppu)) return;

    RenderProbe probe;
    for (float v : {pixels.topLeft.x, pixels.topLeft.y, areaHeight, ppu}) probe.fold(v);
    renderer->setProbe(&probe);
    drawBoth([&] { probe.fold(-1.0f); });
    renderer->setProbe(nullptr);
    if (probe.drawsTargets || drawn_ != probe.fingerprint) {
        renderer->pushTarget(*mask_);
        stencil_->visit(stencilCtx);
        renderer->popTarget();
        renderer->pushTarget(*content_);
        Node::visit(inner);
        drawTarget(*renderer, *mask_, Affine::identity(), {255, 255, 255, 255}, Blend::MaskMultiply);
        renderer->popTarget();
        drawn_ = probe.fingerprint;
    }
    drawTarget(*renderer, *content_, fromTarget, {255, 255, 255, 255});
}

}  // namespace engine
