/*
 * Turns styled text into a premultiplied RGBA bitmap. rasterize() lays the text out under the font
 * lock and sizes the bitmap from the metrics, then draw() paints the shadow, the outline and the
 * glyphs onto a Cairo surface in that order and copies the pixels out. Layout units are scaled to
 * design units by the layout's own scale, and those to pixels by the pixel scale.
 */
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/text/alpha_blur.h"
#include "engine/text/font_system.h"
#include "engine/text/layout_builder.h"
#include "engine/text/text_layout.h"

namespace engine::text {
namespace {

constexpr float kMaxPixelScale = 16;
constexpr int kMaxSide = 8192;  // a texture larger than this could not be uploaded anyway

int pixelsFor(float length, float scale) {
    return std::clamp(static_cast<int>(std::ceil(length * scale - 1e-3f)), 0, kMaxSide);
}

void setSource(cairo_t* cr, Rgba c) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

// The glyphs with their outline, at the current source, in the layout's units. The outline
// straddles the glyph edge, so a stroke twice as wide puts `width` outside the glyph.
void drawOutline(cairo_t* cr, PangoLayout* layout, double width) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    pango_cairo_layout_path(cr, layout);
    cairo_set_line_width(cr, 2.0 * width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void drawGlyphs(cairo_t* cr, PangoLayout* layout) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    pango_cairo_show_layout(cr, layout);
}

// Null colours keep the source already set, which is how the shadow mask gets outline and glyphs
// in one opaque source. The glyphs go on last, over the inner half of the stroke.
void drawShape(cairo_t* cr, const LaidOutText& text, const TextStyle& style, double dx, double dy,
               const Rgba* outlineColor, const Rgba* fillColor) {
    cairo_save(cr);
    cairo_translate(cr, text.originX + dx, text.originY + dy);
    cairo_scale(cr, text.scale, text.scale);
    if (style.outline.width > 0) {
        if (outlineColor) setSource(cr, *outlineColor);
        // The context is scaled by text.scale, so dividing cancels it: width 3 at scale 0.5
        // becomes 6 layout units, again 3 design units once drawn.
        drawOutline(cr, text.layout.get(), style.outline.width / text.scale);
    }
    if (fillColor) setSource(cr, *fillColor);
    drawGlyphs(cr, text.layout.get());
    cairo_restore(cr);
}

// The shadow is the silhouette of the outlined text, blurred, then painted in its colour.
void drawShadow(cairo_t* cr, const LaidOutText& text, const TextStyle& style, float scale, int w, int h) {
    const Shadow& shadow = *style.shadow;
    Handle<cairo_surface_t> mask(cairo_image_surface_create(CAIRO_FORMAT_A8, w, h));
    {
        Handle<cairo_t> maskCr(cairo_create(mask.get()));
        cairo_scale(maskCr.get(), scale, scale);
        cairo_set_source_rgba(maskCr.get(), 0, 0, 0, 1);
        // Cairo's y runs down, so dy changes sign: -2 becomes 2, which is lower on the surface.
        drawShape(maskCr.get(), text, style, shadow.dx, -shadow.dy, nullptr, nullptr);
    }
    // Cairo must finish its pending drawing before the bytes are touched directly, and be told
    // afterwards that they changed.
    cairo_surface_flush(mask.get());
    blurAlpha(cairo_image_surface_get_data(mask.get()), w, h, cairo_image_surface_get_stride(mask.get()),
              shadow.blur * scale);
    cairo_surface_mark_dirty(mask.get());
    setSource(cr, shadow.color);
    // The mask is already in pixels, so cr must not be scaled yet.
    cairo_mask_surface(cr, mask.get(), 0, 0);
}

// Cairo keeps premultiplied ARGB in native-endian 32-bit words.
void copyPixels(cairo_surface_t* surface, Bitmap& out) {
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    uint8_t* dst = out.rgba.data();
    for (int y = 0; y < out.height; ++y) {
        const unsigned char* row = data + static_cast<ptrdiff_t>(y) * stride;
        for (int x = 0; x < out.width; ++x, dst += 4) {
            uint32_t argb = 0;
            std::memcpy(&argb, row + static_cast<ptrdiff_t>(x) * 4, sizeof argb);
            // Shifting the whole word works on either byte order: 0x80402010 is stored as 40 20 10
            // 80.
            dst[0] = static_cast<uint8_t>(argb >> 16);
            dst[1] = static_cast<uint8_t>(argb >> 8);
            dst[2] = static_cast<uint8_t>(argb);
            dst[3] = static_cast<uint8_t>(argb >> 24);
        }
    }
}

void draw(const LaidOutText& text, const TextStyle& style, float scale, Bitmap& out) {
    Handle<cairo_surface_t> surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, out.width, out.height));
    Handle<cairo_t> cr(cairo_create(surface.get()));
    if (style.shadow && style.shadow->color.a > 0) {
        drawShadow(cr.get(), text, style, scale, out.width, out.height);
    }
    cairo_scale(cr.get(), scale, scale);
    drawShape(cr.get(), text, style, 0, 0, &style.outline.color, &style.color);
    // A Cairo context keeps its first error, so one check covers the drawing above. On failure the
    // bitmap keeps its size and stays transparent.
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
        spdlog::warn("text: drawing failed: {}", cairo_status_to_string(cairo_status(cr.get())));
        return;
    }
    copyPixels(surface.get(), out);
}

}  // namespace

Bitmap rasterize(std::string_view utf8, const TextStyle& style, float pixelScale) {
    if (!std::isfinite(pixelScale) || pixelScale <= 0 || pixelScale > kMaxPixelScale) {
        spdlog::warn("text: pixel scale {} is out of range", pixelScale);
        return {};
    }
    // Measuring found the size that Shrink settles on (and remembers it): searching again would lay the
    // text out a dozen more times.
    const float shrunk = style.overflow == Overflow::Shrink ? measure(utf8, style).appliedSize : 0;
    const std::string text = displayText(utf8);
    const TextStyle sane = saneStyle(style);
    FontSystem& fonts = FontSystem::instance();
    // Taken only after measure() above has returned, because that call takes the same lock itself.
    const auto lock = fonts.lock();
    const LaidOutText laid = layOut(fonts.context(), text, sane, shrunk);
    Bitmap bitmap;
    bitmap.width = pixelsFor(laid.metrics.width, pixelScale);
    bitmap.height = pixelsFor(laid.metrics.height, pixelScale);
    bitmap.rgba.assign(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height) * 4, 0);
    // With no layout the bitmap still has its size, all transparent; with a zero side there is
    // nothing to draw on.
    if (laid.layout && !bitmap.rgba.empty()) draw(laid, sane, pixelScale, bitmap);
    return bitmap;
}

}  // namespace engine::text
