/*
 * Shows one picture as a quad filling the node's content size. setPicture() finds a frame by name
 * and passes it to setSpriteFrame(), which stores it and resizes the node; draw() then maps the
 * frame's part of the texture, flips included, onto the transformed corners.
 */
#include "engine/nodes/sprite.h"

#include "engine/core/director.h"
#include "engine/render/render_context.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Sprite::Sprite(const std::string& picture) : Sprite() {
    setPicture(picture);
}

void Sprite::setPicture(const std::string& picture) {
    picture_ = picture;
    if (!Director::exists()) return;
    // An empty name is no picture at all (an invisible button, say), not a picture that is missing.
    if (auto frame = picture.empty() ? std::nullopt : Director::instance().textures().picture(picture)) {
        setSpriteFrame(std::move(*frame));
    } else {
        // The asked name stays in picture_, though nothing is drawn and the node has no size.
        frame_.reset();
        setContentSize({0, 0});
    }
}

void Sprite::setSpriteFrame(SpriteFrame frame) {
    // The name has to be copied before the next line moves the frame away.
    picture_ = frame.name;  // look() names the picture on show
    frame_ = std::move(frame);
    setContentSize(frame_->designSize());
}

Rect Sprite::uvRect() const {
    const auto& tex = *frame_->texture;
    const auto w = static_cast<float>(tex.pixelWidth());
    const auto h = static_cast<float>(tex.pixelHeight());
    const Rect& p = frame_->pixels;
    float u0 = p.origin.x / w;
    float v0 = p.origin.y / h;
    float u1 = u0 + p.size.width / w;
    float v1 = v0 + p.size.height / h;
    // Swapping the ends gives a negative extent, which mirrors the picture: u from 0.25 to 0.5
    // becomes start 0.5, width -0.25.
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    return {u0, v0, u1 - u0, v1 - v0};
}

void Sprite::draw(RenderContext& ctx) {
    if (!ctx.drawing || !ctx.renderer || !frame_ || ctx.opacity <= 0) return;
    const Size s = contentSize();
    const Vec2 corners[4] = {ctx.transform.apply({0, 0}), ctx.transform.apply({s.width, 0}),
                             ctx.transform.apply({0, s.height}), ctx.transform.apply({s.width, s.height})};
    ctx.renderer->drawQuad(frame_->texture.get(), corners, uvRect(), ctx.displayColor(), Blend::Alpha);
}

}  // namespace engine
