/*
 * Cuts the shown part of a sprite's picture out as a polygon and draws that in place of the
 * sprite. The setters only store bounded values; the outline is worked out afresh for each draw,
 * in 0..1 over the picture. draw() then scales every point twice, to the content size for its
 * place and to the sprite's texture rectangle for its picture, and fans triangles around the first
 * point.
 */
#include "engine/nodes/progress_timer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/render/render_context.h"

namespace engine {

namespace {
Vec2 clamp01(Vec2 p) {
    return {std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f)};
}

/// The angle of `p` seen from `centre`, clockwise from straight up, in 0..2pi.
double clockAngle(Vec2 centre, Vec2 p) {
    // Passing x before y measures from straight up and clockwise: a point directly to the right
    // gives pi / 2.
    const double a = std::atan2(p.x - centre.x, p.y - centre.y);
    return a < 0 ? a + 2 * std::numbers::pi : a;
}

/// Where the ray from `centre` at clock angle `angle` leaves the unit square.
Vec2 exitPoint(Vec2 centre, double angle) {
    const double dx = std::sin(angle);
    const double dy = std::cos(angle);
    // The nearest edge ahead wins. Directions almost parallel to an edge are skipped, as the
    // division would blow up. From the middle at pi / 2 only the right edge counts, t is 0.5 and
    // the exit is (1, 0.5).
    double t = std::numeric_limits<double>::infinity();
    if (dx > 1e-9) t = std::min(t, (1 - centre.x) / dx);
    if (dx < -1e-9) t = std::min(t, -centre.x / dx);
    if (dy > 1e-9) t = std::min(t, (1 - centre.y) / dy);
    if (dy < -1e-9) t = std::min(t, -centre.y / dy);
    if (!std::isfinite(t)) t = 0;
    return clamp01({static_cast<float>(centre.x + t * dx), static_cast<float>(centre.y + t * dy)});
}
}  // namespace

ProgressTimer::ProgressTimer(SpritePtr sprite) {
    setAnchorPoint({0.5f, 0.5f});
    setSprite(std::move(sprite));
}

void ProgressTimer::setSprite(SpritePtr sprite) {
    sprite_ = std::move(sprite);
    // The size is taken at this moment; without a sprite it is empty and draw() does nothing.
    setContentSize(sprite_ ? sprite_->contentSize() : Size{});
}

void ProgressTimer::setPercentage(float percent) {
    // clamp would pass a NaN on, so anything not finite becomes 0, positive infinity included.
    percentage_ = std::isfinite(percent) ? std::clamp(percent, 0.0f, 100.0f) : 0.0f;
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    midpoint_ = clamp01(midpoint);
}

void ProgressTimer::setBarChangeRate(Vec2 rate) {
    rate_ = clamp01(rate);
}

std::vector<Vec2> ProgressTimer::shownOutline() const {
    if (percentage_ <= 0) return {};
    return type_ == Type::Radial ? radialOutline() : barOutline();
}

// Worked out for a clockwise sweep; a counter-clockwise one is the same sweep in the mirrored picture.
std::vector<Vec2> ProgressTimer::radialOutline() const {
    // Mirroring twice gives the point back, so the same function takes the midpoint in and the
    // finished outline out.
    const auto mirror = [&](Vec2 p) { return reverse_ ? Vec2{1 - p.x, p.y} : p; };
    const Vec2 centre = mirror(midpoint_);
    const double sweep = 2 * std::numbers::pi * percentage_ / 100;
    std::vector<Vec2> out{centre, {centre.x, 1}};
    static constexpr Vec2 kCorners[4] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};  // clockwise from the top right
    for (Vec2 corner : kCorners) {
        const double a = clockAngle(centre, corner);
        // The corners come in sweep order, so the outline stays ordered. At 25% from the middle
        // the sweep is pi / 2: the top right corner at pi / 4 is in, the next is not, and the
        // outline is (0.5, 0.5), (0.5, 1), (1, 1), (1, 0.5).
        if (a > 0 && a < sweep) out.push_back(corner);
    }
    // A full sweep ends on its own starting point, free of the rounding in the sine of 2 pi.
    out.push_back(percentage_ >= 100 ? Vec2{centre.x, 1} : exitPoint(centre, sweep));
    for (Vec2& p : out) p = mirror(p);
    return out;
}

std::vector<Vec2> ProgressTimer::barOutline() const {
    const float part = percentage_ / 100;
    // A rate of 0 keeps an axis full and a rate of 1 makes it follow the percentage. At 25% with
    // rate (1, 0) the size is (0.25, 1).
    const Vec2 size{1 - rate_.x * (1 - part), 1 - rate_.y * (1 - part)};
    // The midpoint divides the uncovered rest: for that bar a midpoint x of 0.5 gives 0.375 to
    // 0.625, and 0 gives 0 to 0.25.
    const Vec2 lo{midpoint_.x * (1 - size.x), midpoint_.y * (1 - size.y)};
    const Vec2 hi = lo + Vec2{size.x, size.y};
    return {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
}

void ProgressTimer::draw(RenderContext& ctx) {
    if (!ctx.drawing || !ctx.renderer || !sprite_ || !sprite_->frame() || ctx.opacity <= 0) return;
    const auto outline = shownOutline();
    // Empty at 0%; this also keeps size() - 2 below from wrapping around.
    if (outline.size() < 3) return;
    const Rect uv = sprite_->uvRect();
    const Size s = contentSize();
    const Color3B tint = sprite_->color();
    const Color4B shown = ctx.displayColor();
    // The node's colour on screen times the sprite's own, in integers: 128 with 128 gives 64, and
    // 255 leaves the other unchanged.
    const Color4B color{static_cast<uint8_t>(shown.r * tint.r / 255),
                        static_cast<uint8_t>(shown.g * tint.g / 255),
                        static_cast<uint8_t>(shown.b * tint.b / 255),
                        static_cast<uint8_t>(shown.a * sprite_->opacity() / 255)};
    std::vector<Vertex> vertices;
    vertices.reserve(outline.size());
    for (Vec2 p : outline) {
        vertices.push_back({ctx.transform.apply({p.x * s.width, p.y * s.height}),
                            {uv.minX() + p.x * uv.size.width, uv.minY() + (1 - p.y) * uv.size.height},
                            color});
    }
    std::vector<int> fan;
    fan.reserve((outline.size() - 2) * 3);
    // Four points give the triangles 0, 1, 2 and 0, 2, 3.
    for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i) fan.insert(fan.end(), {0, i, i + 1});
    ctx.renderer->drawTriangles(sprite_->frame()->texture.get(), vertices, fan);
}

NodeLook ProgressTimer::look() const {
    return {sprite_ ? sprite_->picture() : std::string{}, {}};
}

}  // namespace engine
