#include "engine/nodes/label.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "engine/render/render_context.h"
#include "engine/render/render_trace.h"
#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"

namespace engine {

namespace {
text::Rgba toRgba(Color4B c) {
    return {c.r, c.g, c.b, c.a};
}
Color4B toColor(text::Rgba c) {
    return {c.r, c.g, c.b, c.a};
}
}  // namespace

Label::Label() : Label({}, text::TextStyle{}) {}

Label::Label(std::string_view utf8, text::TextStyle style)
    : text_(text::sanitizeUtf8(utf8)), style_(std::move(style)) {
    setAnchorPoint({0.5f, 0.5f});
    restyle();
}

std::shared_ptr<Label> Label::create(std::string_view utf8, std::string font, float size) {
    text::TextStyle style;
    style.font = std::move(font);
    style.size = size;
    return make<Label>(utf8, style);
}

std::shared_ptr<Label> Label::create(std::string_view utf8, const text::TextStyle& style) {
    return make<Label>(utf8, style);
}

// Measuring is cheap (remembered by the text layer); drawing waits for the next draw.
void Label::restyle() {
    const text::Metrics m = text::measure(text_, style_);
    appliedSize_ = m.appliedSize;
    lines_ = m.lines;
    setContentSize({m.width, m.height});
    stale_ = true;
}

void Label::setString(std::string_view utf8) {
    std::string clean = text::sanitizeUtf8(utf8);
    if (clean == text_) return;
    text_ = std::move(clean);
    restyle();
}

void Label::setStyle(const text::TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    restyle();
}

void Label::setFont(std::string font) {
    text::TextStyle s = style_;
    s.font = std::move(font);
    setStyle(s);
}

void Label::setFontSize(float size) {
    text::TextStyle s = style_;
    s.size = size;
    setStyle(s);
}

void Label::setDimensions(float width, float height) {
    text::TextStyle s = style_;
    s.boxWidth = width;
    s.boxHeight = height;
    setStyle(s);
}

void Label::setOverflow(Overflow overflow) {
    text::TextStyle s = style_;
    s.overflow = overflow;
    setStyle(s);
}

void Label::setWrap(bool on) {
    text::TextStyle s = style_;
    s.wrap = on;
    setStyle(s);
}

void Label::setBold(bool on) {
    text::TextStyle s = style_;
    s.bold = on;
    setStyle(s);
}

void Label::setUnderline(bool on) {
    text::TextStyle s = style_;
    s.underline = on;
    setStyle(s);
}

void Label::setLineSpacing(float extra) {
    text::TextStyle s = style_;
    s.lineSpacing = extra;
    setStyle(s);
}

// The colour does not change the metrics, only the picture.
void Label::setTextColor(Color4B color) {
    if (toRgba(color) == style_.color) return;
    style_.color = toRgba(color);
    stale_ = true;
}

Color4B Label::textColor() const {
    return toColor(style_.color);
}

void Label::enableOutline(Color4B color, float width) {
    text::TextStyle s = style_;
    s.outline = {toRgba(color), width};
    setStyle(s);
}

void Label::enableShadow(Color4B color, Vec2 offset, float blur) {
    text::TextStyle s = style_;
    s.shadow = text::Shadow{toRgba(color), offset.x, offset.y, blur};
    setStyle(s);
}

// A label with the same text and style as one drawn before takes its picture: a board of numbered cells
// is laid out once, not on every visit.
void Label::rasterize(Renderer& renderer) {
    const float ppu = renderer.pixelsPerUnit();
    stale_ = false;
    rasterPpu_ = ppu;
    texture_.reset();
    if (text_.empty()) return;
    LabelPictures& shared = renderer.labelPictures();
    std::string key = LabelPictures::key(text_, style_, ppu);
    if ((texture_ = shared.find(key))) return;
    ++RenderCounters::labelsRasterised;
    const text::Bitmap bitmap = text::rasterize(text_, style_, ppu);
    if (bitmap.width <= 0 || bitmap.height <= 0) return;
    auto fresh = std::make_shared<Texture>(renderer.sdl(), bitmap.width, bitmap.height, bitmap.rgba, ppu);
    if (!fresh->sdl()) {
        spdlog::warn("label: no texture for \"{}\" ({}x{} px)", text_, bitmap.width, bitmap.height);
        return;
    }
    shared.store(std::move(key), fresh);
    texture_ = std::move(fresh);
}

// A scene holds popups and pages that wait outside the window, or shrunk to nothing, until they are called:
// their labels are laid out when they come into sight, not in the scene's first frame.
bool Label::mayBeSeen(const RenderContext& ctx) const {
    const Rect shown = ctx.transform.applyToRect({{0, 0}, contentSize()});
    constexpr float kNothing = 1e-3f;
    return shown.size.width > kNothing && shown.size.height > kNothing &&
           shown.intersects(ctx.renderer->drawnArea());
}

void Label::draw(RenderContext& ctx) {
    if (!ctx.drawing || !ctx.renderer || !ctx.renderer->canDraw() || ctx.opacity <= 0) return;
    if (stale_ || rasterPpu_ != ctx.renderer->pixelsPerUnit()) {
        if (!mayBeSeen(ctx)) return;
        rasterize(*ctx.renderer);
    }
    if (!texture_) return;
    // The picture starts at the box's top-left corner; it may be a fraction of a pixel larger than the box.
    const Size s = texture_->designSize();
    const float top = contentSize().height;
    const Vec2 corners[4] = {ctx.transform.apply({0, top - s.height}),
                             ctx.transform.apply({s.width, top - s.height}), ctx.transform.apply({0, top}),
                             ctx.transform.apply({s.width, top})};
    ctx.renderer->drawQuad(texture_.get(), corners, {0, 0, 1, 1}, ctx.displayColor(), Blend::Premultiplied);
}

}  // namespace engine
