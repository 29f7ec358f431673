/*
 * Paints polygons with Cairo into one texture and shows that texture as a quad. drawPolygon() only
 * records a shape, widens the shared bounds and marks the picture dirty. draw() works out the
 * sharpness needed on screen and calls paint() when the picture is dirty or was made for another
 * sharpness. The picture is laid out in node space and the transform is applied to its corners
 * alone, so moving a node needs no repaint.
 */
#include "engine/nodes/draw_node.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/render_context.h"
#include "engine/render/renderer.h"

namespace engine {

namespace {
// Wider pictures than this are painted less sharp rather than not at all.
constexpr float kMaxPicturePixels = 4096;
// Outlines meet in a mitre up to this ratio of mitre to line width, so a border never reaches further
// from its outline than one line width.
constexpr double kMiterLimit = 2;

Rect unite(Rect a, Rect b) {
    const float x0 = std::min(a.minX(), b.minX());
    const float y0 = std::min(a.minY(), b.minY());
    const float x1 = std::max(a.maxX(), b.maxX());
    const float y1 = std::max(a.maxY(), b.maxY());
    return {x0, y0, x1 - x0, y1 - y0};
}

// Needs at least one point. The pad goes on both sides: x from 0 to 10 with a pad of 2 gives a
// left edge of -2 and a width of 14.
Rect around(std::span<const Vec2> points, float pad) {
    float x0 = points[0].x;
    float x1 = x0;
    float y0 = points[0].y;
    float y1 = y0;
    for (Vec2 p : points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
}

bool finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

void setColour(cairo_t* cr, Color4B c) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

/// Sharpness rounded up to a quarter of an octave, so that a slow zoom repaints now and then, not every
/// frame.
float quantised(float pixelsPerUnit) {
    // Steps are a factor of 2^(1/4), about 1.19: 1.5 becomes 2^0.75, about 1.68, while 1 stays 1.
    // The small subtraction keeps rounding noise on an exact step from reaching the next one. The
    // input must be positive.
    return std::exp2(std::ceil(std::log2(pixelsPerUnit) * 4 - 1e-4f) / 4);
}
}  // namespace

void DrawNode::drawPolygon(std::span<const Vec2> points, Color4B fill, float borderWidth, Color4B border) {
    if (points.size() < 2 || !std::isfinite(borderWidth)) return;
    // One NaN or infinite point rejects the whole polygon, as it would spoil the bounds that size
    // the picture for all shapes.
    if (!std::all_of(points.begin(), points.end(), finite)) return;
    const bool bordered = borderWidth > 0 && border.a > 0;
    Shape shape{{points.begin(), points.end()},
                fill,
                bordered ? border : Color4B{0, 0, 0, 0},
                bordered ? 2 * borderWidth : 0};
    // Cairo centres a stroke on the outline, so a border of 3 is stroked 6 wide to show 3 on each
    // side. Mitred corners may reach the full 6 outwards, hence the whole stroke width as the pad.
    const Rect box = around(shape.points, shape.strokeWidth);
    // The first box replaces the bounds; uniting it with the initial value would take in space
    // that no shape covers.
    bounds_ = shapes_.empty() ? box : unite(bounds_, box);
    shapes_.push_back(std::move(shape));
    dirty_ = true;
}

void DrawNode::paint(float pixelsPerUnit, SDL_Renderer* renderer) {
    float ppu = pixelsPerUnit;
    // One pixel of margin keeps the smoothed edge inside the picture.
    const auto margined = [&] {
        return Rect{bounds_.minX() - 1 / ppu, bounds_.minY() - 1 / ppu, bounds_.size.width + 2 / ppu,
                    bounds_.size.height + 2 / ppu};
    };
    const float longest = std::max(bounds_.size.width, bounds_.size.height);
    // The margin adds two pixels: 1000 units at 8 pixels each need 8002, so ppu drops to 4094 /
    // 1000 = 4.094. The floor of 1 keeps the division away from zero.
    if ((longest + 2 / ppu) * ppu > kMaxPicturePixels) {
        ppu = (kMaxPicturePixels - 2) / std::max(longest, 1.0f);
    }
    // margined() reads ppu by reference, so it must run after the reduction above.
    const Rect area = margined();
    const int w = std::max(1, static_cast<int>(std::ceil(area.size.width * ppu)));
    const int h = std::max(1, static_cast<int>(std::ceil(area.size.height * ppu)));

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // dirty_ stays set on this path, so the next draw tries again.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        picture_.reset();
        return;
    }
    cairo_t* cr = cairo_create(surface);
    cairo_matrix_t toPixels;
    // Node space has y upwards and Cairo's rows run downwards, so y is flipped: with a top edge of
    // 10 and ppu 2, y = 10 lands on row 0 and y = 4 on row 12.
    cairo_matrix_init(&toPixels, ppu, 0, 0, -ppu, -area.minX() * ppu, area.maxY() * ppu);
    cairo_set_matrix(cr, &toPixels);
    cairo_set_miter_limit(cr, kMiterLimit);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    for (const Shape& s : shapes_) {
        cairo_move_to(cr, s.points[0].x, s.points[0].y);
        for (size_t i = 1; i < s.points.size(); ++i) cairo_line_to(cr, s.points[i].x, s.points[i].y);
        cairo_close_path(cr);
        if (s.fill.a > 0) {
            setColour(cr, s.fill);
            // The path is preserved so that the stroke can follow the same outline, over the fill.
            // cairo_new_path() below then drops it, or the next shape would be added to it.
            cairo_fill_preserve(cr);
        }
        if (s.strokeWidth > 0 && s.stroke.a > 0) {
            setColour(cr, s.stroke);
            cairo_set_line_width(cr, s.strokeWidth);
            cairo_stroke_preserve(cr);
        }
        cairo_new_path(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);

    // Cairo's pixels are premultiplied words of A, R, G, B; the texture wants premultiplied R, G, B, A bytes.
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint32_t word = 0;
            // Rows are found by stride, since it may be larger than w * 4.
            std::memcpy(&word, data + static_cast<ptrdiff_t>(y) * stride + static_cast<ptrdiff_t>(x) * 4, 4);
            uint8_t* out = rgba.data() + (static_cast<size_t>(y) * w + x) * 4;
            // Shifting the word gives the same bytes on either byte order: 0x80402010 becomes 40,
            // 20, 10, 80 in hex.
            out[0] = static_cast<uint8_t>(word >> 16), out[1] = static_cast<uint8_t>(word >> 8);
            out[2] = static_cast<uint8_t>(word), out[3] = static_cast<uint8_t>(word >> 24);
        }
    }
    cairo_surface_destroy(surface);

    picture_ = std::make_shared<Texture>(renderer, w, h, rgba, ppu);
    const float shownW = static_cast<float>(w) / ppu;
    const float shownH = static_cast<float>(h) / ppu;
    // Rounding up to whole pixels can make the picture larger than the area. Pixel (0, 0) is the
    // area's top-left corner, so the surplus lies at the right and the bottom.
    pictureArea_ = {area.minX(), area.maxY() - shownH, shownW, shownH};
    // Keeps the sharpness asked for, not the reduced ppu: draw() compares with its request, and a
    // capped picture would otherwise be repainted on every draw.
    paintedScale_ = pixelsPerUnit;
    dirty_ = false;
}

void DrawNode::draw(RenderContext& ctx) {
    if (shapes_.empty() || !ctx.drawing || !ctx.renderer || !ctx.renderer->canDraw() || ctx.opacity <= 0) {
        return;
    }
    const Affine& t = ctx.transform;
    // The larger stretch of the two axes decides, so a node scaled 2 by 3 is painted for 3 and not
    // blurred along the longer axis.
    const float shownScale = std::max(std::hypot(t.a, t.b), std::hypot(t.c, t.d));
    // The negated test also catches NaN; zero would send the logarithm in quantised() to minus
    // infinity.
    if (!(shownScale > 0) || !std::isfinite(shownScale)) return;
    const float want = quantised(ctx.renderer->pixelsPerUnit() * shownScale);
    if (dirty_ || want != paintedScale_) paint(want, ctx.renderer->sdl());
    if (!picture_) return;
    const Rect a = pictureArea_;
    const Vec2 corners[4] = {t.apply(a.origin), t.apply({a.maxX(), a.minY()}), t.apply({a.minX(), a.maxY()}),
                             t.apply({a.maxX(), a.maxY()})};
    ctx.renderer->drawQuad(picture_.get(), corners, {0, 0, 1, 1}, ctx.displayColor());
}

}  // namespace engine
