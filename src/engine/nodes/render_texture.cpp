/*
 * Keeps an off-screen picture that node trees are drawn into, and shows that picture as a node.
 * begin() pushes the target on the renderer and end() pops it, with drawing_ remembering that a
 * push is open; render() wraps one node's visit in that pair. draw() hands the finished picture to
 * drawTarget(), which places it as one quad.
 */
#include "engine/nodes/render_texture.h"

#include <spdlog/spdlog.h>

#include "engine/core/director.h"
#include "engine/io/files.h"
#include "engine/render/render_context.h"

namespace engine {

void drawTarget(Renderer& renderer, const RenderTarget& target, const Affine& transform, Color4B color,
                Blend blend) {
    if (!target.valid()) return;
    const Rect a = target.area();
    const Vec2 corners[4] = {transform.apply(a.origin), transform.apply({a.maxX(), a.minY()}),
                             transform.apply({a.minX(), a.maxY()}), transform.apply({a.maxX(), a.maxY()})};
    renderer.drawQuad(target.texture().get(), corners, {0, 0, 1, 1}, color, blend);
}

namespace {
Renderer* currentRenderer() {
    return Director::exists() ? Director::instance().renderer() : nullptr;
}

float sharpness(float asked, const Renderer* renderer) {
    // Zero or less means no wish: the screen's density is used, or 1 when there is no renderer.
    if (asked > 0) return asked;
    return renderer ? renderer->pixelsPerUnit() : 1;
}
}  // namespace

// target_ is built from renderer_, so renderer_ has to stay declared before it in the class.
RenderTexture::RenderTexture(Size size, float pixelsPerUnit)
    : renderer_(currentRenderer()),
      target_(renderer_ ? renderer_->sdl() : nullptr, {0, 0, size.width, size.height},
              sharpness(pixelsPerUnit, renderer_)) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(size);
}

void RenderTexture::begin() {
    // A second begin() pushes nothing, so one end() balances it.
    if (drawing_ || !renderer_ || !target_.valid()) return;
    renderer_->pushTarget(target_);
    drawing_ = true;
}

void RenderTexture::end() {
    if (!drawing_) return;
    renderer_->popTarget();
    drawing_ = false;
}

void RenderTexture::render(Node& node) {
    if (!renderer_ || !target_.valid()) return;
    begin();
    RenderContext ctx;
    ctx.renderer = renderer_;
    node.visit(ctx);
    end();
}

bool RenderTexture::saveToFile(const std::string& path) const {
    if (!renderer_) return false;
    std::string where = path;
    if (!std::filesystem::path(path).is_absolute()) {
        const Files& files = Director::instance().files();
        const auto inside = files.writablePath(path);
        std::error_code ec;
        // ensureWritableDir() returns a problem or nothing, so the negation means the folder is
        // ready and subfolders of a path like "a/b.png" can be made.
        if (inside && !files.ensureWritableDir()) {
            std::filesystem::create_directories(inside->parent_path(), ec);
        }
        if (!inside || ec) {
            spdlog::warn("cannot save a picture as {}", path);
            return false;
        }
        where = inside->string();
    }
    return target_.savePng(where, renderer_->sdl());
}

void RenderTexture::draw(RenderContext& ctx) {
    if (!ctx.drawing || !ctx.renderer || drawing_ || ctx.opacity <= 0) return;  // never draws into itself
    drawTarget(*ctx.renderer, target_, ctx.transform, ctx.displayColor());
}

}  // namespace engine
