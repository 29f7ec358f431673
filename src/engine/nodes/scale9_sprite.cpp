/*
 * Draws a picture as a stretchable frame of nine pieces. setPicture() looks up the frame and takes
 * over its size; a later content size stretches it. vertices() combines that size with capInsets()
 * into a 4x4 grid, and draw() moves the grid by the node's transform and joins it into triangles.
 */
#include "engine/nodes/scale9_sprite.h"

#include <algorithm>

#include "engine/core/director.h"
#include "engine/render/render_context.h"

namespace engine {

Scale9Sprite::Scale9Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Scale9Sprite::Scale9Sprite(const std::string& picture, Rect capInsets) : Scale9Sprite() {
    setPicture(picture, capInsets);
}

void Scale9Sprite::setPicture(const std::string& picture, Rect capInsets) {
    picture_ = picture;
    insets_ = capInsets;
    frame_ = Director::exists() ? Director::instance().textures().picture(picture) : std::nullopt;
    // This replaces the current content size, so a box's own size has to be set after the picture.
    setContentSize(originalSize());
}

Rect Scale9Sprite::capInsets() const {
    const Size p = originalSize();
    // A 90x60 picture without usable insets gives {30, 20, 30, 20}.
    if (insets_.size.width <= 0 || insets_.size.height <= 0) {
        return {p.width / 3, p.height / 3, p.width / 3, p.height / 3};
    }
    const float x0 = std::clamp(insets_.minX(), 0.0f, p.width);
    // Clamping from x0 keeps the width from going negative: insets from 50 to 80 in a picture 60
    // wide become 50 to 60.
    const float x1 = std::clamp(insets_.maxX(), x0, p.width);
    const float y0 = std::clamp(insets_.minY(), 0.0f, p.height);
    const float y1 = std::clamp(insets_.maxY(), y0, p.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {
/// Where the two inner cuts of one axis fall on screen: the ends keep their length unless they do not fit.
std::array<float, 4> cuts(float low, float high, float length) {
    const float ends = low + high;
    // With ends of 20 and 20 in a length of 30, shrink is 0.75 and the cuts are 0, 15, 15, 30: the
    // middle vanishes and the ends meet without overlapping.
    const float shrink = ends > length && ends > 0 ? std::max(0.0f, length) / ends : 1.0f;
    return {0, low * shrink, length - high * shrink, length};
}
}  // namespace

std::array<Vertex, 16> Scale9Sprite::vertices(Color4B color) const {
    std::array<Vertex, 16> out{};
    if (!frame_) return out;
    const Size p = originalSize();
    const Size s = contentSize();
    const Rect c = capInsets();
    const float left = c.minX();
    const float right = p.width - c.maxX();
    const float top = c.minY();
    const float bottom = p.height - c.maxY();
    const auto xs = cuts(left, right, s.width);
    const auto ys = cuts(bottom, top, s.height);
    // Texture cuts at the picture's own insets, v counted from the top.
    const std::array<float, 4> picX{0, left, p.width - right, p.width};
    // Rows run upwards while v runs down, so the list starts at the full height: height 60, bottom
    // 10 and top 20 give 60, 50, 20, 0.
    const std::array<float, 4> picTop{p.height, p.height - bottom, top, 0};
    const Texture& tex = *frame_->texture;
    const float scale = tex.scale();
    const auto tw = static_cast<float>(tex.pixelWidth());
    const auto th = static_cast<float>(tex.pixelHeight());
    for (size_t row = 0; row < 4; ++row) {
        for (size_t col = 0; col < 4; ++col) {
            Vertex& v = out[row * 4 + col];
            v.position = {xs[col], ys[row]};
            v.uv = {(frame_->pixels.minX() + picX[col] * scale) / tw,
                    (frame_->pixels.minY() + picTop[row] * scale) / th};
            v.color = color;
        }
    }
    return out;
}

void Scale9Sprite::draw(RenderContext& ctx) {
    if (!ctx.drawing || !ctx.renderer || !frame_ || ctx.opacity <= 0) return;
    auto verts = vertices(ctx.displayColor());
    for (Vertex& v : verts) v.position = ctx.transform.apply(v.position);
    static constexpr auto kIndices = [] {
        std::array<int, 54> idx{};
        size_t n = 0;
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                const int bl = row * 4 + col;
                const int br = bl + 1;
                const int tl = bl + 4;
                const int tr = tl + 1;
                // Two triangles a cell, 9 x 6 = 54 indices; the first cell gives 0, 1, 4, 4, 1, 5.
                for (int i : {bl, br, tl, tl, br, tr}) idx[n++] = i;
            }
        }
        return idx;
    }();
    ctx.renderer->drawTriangles(frame_->texture.get(), verts, kIndices);
}

}  // namespace engine
