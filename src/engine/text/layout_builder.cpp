#include "engine/text/layout_builder.h"

#include <algorithm>
#include <cmath>

#include "engine/text/font_roles.h"
#include "engine/text/text_layout.h"

namespace engine::text {
namespace {

constexpr float kMinSize = 1, kMaxSize = 2048;
constexpr float kMaxLength = 100000;  // design units, for boxes and effects
constexpr size_t kMaxTextBytes = size_t{64} * 1024;
constexpr float kFitSlack = 0.01f;
constexpr float kNoLimit = -1;

float fromPango(int value) {
    return static_cast<float>(value) / PANGO_SCALE;
}
// Lengths beyond this many units (a box 100000 units wide at the smallest scale) would overflow Pango's.
constexpr float kMaxPangoLength = 1e6f;
int toPango(float value) {
    return static_cast<int>(std::lround(std::clamp(value, -kMaxPangoLength, kMaxPangoLength) * PANGO_SCALE));
}

float finiteIn(float value, float low, float high, float fallback) {
    return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
};

Rect toRect(const PangoRectangle& r) {
    return {fromPango(r.x), fromPango(r.y), fromPango(r.width), fromPango(r.height)};
}

Rect unite(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x);
    const float y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.w, b.x + b.w);
    const float y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

struct Extents {
    Rect logical, drawn;  // drawn: logical and ink together, so nothing is cut
};

Rect scaled(const Rect& r, float scale) {
    return {r.x * scale, r.y * scale, r.w * scale, r.h * scale};
}

// In design units: the layout's own units times the scale it is drawn at.
Extents extentsOf(PangoLayout* layout, float scale) {
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_extents(layout, &ink, &logical);
    const Rect log = scaled(toRect(logical), scale);
    return {log, ink.width > 0 && ink.height > 0 ? unite(log, scaled(toRect(ink), scale)) : log};
}

// The space left for the glyphs inside the box; kNoLimit where the box is unbounded.
struct Room {
    float width = kNoLimit, height = kNoLimit;
};

Room roomFor(const TextStyle& style, const Padding& pad) {
    Room room;
    if (style.boxWidth > 0) room.width = std::max(0.0f, style.boxWidth - pad.left - pad.right);
    if (style.boxHeight > 0) room.height = std::max(0.0f, style.boxHeight - pad.top - pad.bottom);
    return room;
}

// Every layout of a font role is made at this one font size and drawn scaled. Pango makes a font set for
// every size it is asked for (a fontconfig match each, about a millisecond), so a scene of a few hundred
// labels at many sizes, and Shrink's search above all, would otherwise spend most of its time there.
// Unhinted metrics scale linearly, so a scaled layout measures as one made at the size itself.
constexpr float kLayoutSize = 64;

float scaleFor(const TextStyle& style, float size) {
    return size * fontRoleFor(style.font).sizeFactor / kLayoutSize;
}

void applyFont(PangoLayout* layout, const TextStyle& style) {
    const FontRole& role = fontRoleFor(style.font);
    Handle<PangoFontDescription> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), role.family);
    const int weight = style.bold ? std::max<int>(role.weight, PANGO_WEIGHT_BOLD) : role.weight;
    pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(weight));
    pango_font_description_set_absolute_size(font.get(), kLayoutSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());

    // A fixed pitch keeps line positions independent of which fallback font a line uses.
    Handle<PangoAttrList> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(),
                           pango_attr_line_height_new_absolute(toPango(kLayoutSize * role.lineHeight)));
    if (style.underline) {
        pango_attr_list_insert(attributes.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    }
    pango_layout_set_attributes(layout, attributes.get());
}

// The lengths that are given in design units, in the layout's units at `scale`.
void applyScale(PangoLayout* layout, const TextStyle& style, const Room& room, float scale) {
    pango_layout_set_spacing(layout, toPango(style.lineSpacing / scale));
    if (style.wrap && room.width != kNoLimit) {
        pango_layout_set_width(layout, std::max(1, toPango(room.width / scale)));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
}

PangoAlignment pangoAlignment(HAlign align) {
    switch (align) {
        case HAlign::Center:
            return PANGO_ALIGN_CENTER;
        case HAlign::Right:
            return PANGO_ALIGN_RIGHT;
        case HAlign::Left:
            break;
    }
    return PANGO_ALIGN_LEFT;
}

GObjectPtr<PangoLayout> makeLayout(PangoContext* context, std::string_view text, const TextStyle& style) {
    GObjectPtr<PangoLayout> layout(pango_layout_new(context));
    // Left means left even for right-to-left names.
    pango_layout_set_auto_dir(layout.get(), FALSE);
    pango_layout_set_alignment(layout.get(), pangoAlignment(style.hAlign));
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    applyFont(layout.get(), style);
    return layout;
}

bool fits(const Rect& r, const Room& room) {
    return (room.width == kNoLimit || r.w <= room.width + kFitSlack) &&
           (room.height == kNoLimit || r.h <= room.height + kFitSlack);
}

bool fitsAt(PangoLayout* layout, const TextStyle& style, const Room& room, float size) {
    const float scale = scaleFor(style, size);
    applyScale(layout, style, room, scale);
    return fits(extentsOf(layout, scale).drawn, room);
}

// The largest size up to the style's at which the text, ink and all, fits. Where the lines do not
// depend on the size (no wrapping, no extra spacing), the extents are proportional to it and the size
// follows at once; otherwise a bisection, each step a new line breaking of the same layout.
float shrinkToFit(PangoLayout* layout, const TextStyle& style, const Room& room) {
    if (fitsAt(layout, style, room, style.size)) return style.size;
    const Rect r = extentsOf(layout, scaleFor(style, style.size)).drawn;
    float factor = 1;
    if (room.width != kNoLimit && r.w > 0) factor = std::min(factor, room.width / r.w);
    if (room.height != kNoLimit && r.h > 0) factor = std::min(factor, room.height / r.h);
    float good = std::min(kMinSize, style.size);
    const float estimate = std::max(good, style.size * factor);
    const bool proportional = !(style.wrap && room.width != kNoLimit) && style.lineSpacing == 0;
    if (fitsAt(layout, style, room, estimate)) {
        if (proportional) return estimate;
        good = estimate;
    }
    float bad = style.size;
    for (int i = 0; i < 14 && bad - good > 0.02f; ++i) {
        const float mid = (good + bad) / 2;
        (fitsAt(layout, style, room, mid) ? good : bad) = mid;
    }
    fitsAt(layout, style, room, good);
    return good;
}

// Drops the lines that do not fit the room's height entirely.
void keepWholeLines(PangoLayout* layout, std::string_view text, float height, float scale) {
    Handle<PangoLayoutIter> line(pango_layout_get_iter(layout));
    do {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(line.get(), nullptr, &logical);
        if (fromPango(logical.y + logical.height) * scale > height + kFitSlack) {
            const auto start =
                static_cast<size_t>(pango_layout_iter_get_line_readonly(line.get())->start_index);
            std::string_view kept = text.substr(0, start);
            // A trailing line break would open a new, empty line.
            while (!kept.empty() && std::string_view(" \t\r\n").find(kept.back()) != std::string_view::npos) {
                kept.remove_suffix(1);
            }
            pango_layout_set_text(layout, kept.data(), static_cast<int>(kept.size()));
            return;
        }
    } while (pango_layout_iter_next_line(line.get()) != 0);
}

float alignFactor(HAlign a) {
    return a == HAlign::Left ? 0.0f : a == HAlign::Center ? 0.5f : 1.0f;
}
float alignFactor(VAlign a) {
    return a == VAlign::Top ? 0.0f : a == VAlign::Center ? 0.5f : 1.0f;
}

void place(LaidOutText& out, const TextStyle& style, const Padding& pad, const Room& room) {
    const Extents e = extentsOf(out.layout.get(), out.scale);
    if (room.width != kNoLimit) {
        out.metrics.width = style.boxWidth;
        out.originX = pad.left + (room.width - e.logical.w) * alignFactor(style.hAlign) - e.logical.x;
    } else {
        out.metrics.width = e.drawn.w + pad.left + pad.right;
        out.originX = pad.left - e.drawn.x;
    }
    const float textHeight = e.drawn.h + pad.top + pad.bottom;
    const bool grow = style.overflow == Overflow::ResizeHeight && textHeight > style.boxHeight;
    if (room.height != kNoLimit && !grow) {
        out.metrics.height = style.boxHeight;
        out.originY = pad.top + (room.height - e.logical.h) * alignFactor(style.vAlign) - e.logical.y;
    } else {
        out.metrics.height = textHeight;
        out.originY = pad.top - e.drawn.y;
    }
}

}  // namespace

Padding effectPadding(const TextStyle& style) {
    const float o = style.outline.width;
    Padding pad{o, o, o, o};
    if (style.shadow) {
        // The shadow is the outlined text moved by (dx, -dy) and spread by blur.
        const Shadow& s = *style.shadow;
        pad.left += std::max(0.0f, s.blur - s.dx);
        pad.right += std::max(0.0f, s.blur + s.dx);
        pad.top += std::max(0.0f, s.blur + s.dy);
        pad.bottom += std::max(0.0f, s.blur - s.dy);
    }
    return pad;
}

TextStyle saneStyle(const TextStyle& style) {
    TextStyle s = style;
    s.size = finiteIn(s.size, kMinSize, kMaxSize, TextStyle{}.size);
    s.boxWidth = finiteIn(s.boxWidth, 0, kMaxLength, 0);
    s.boxHeight = finiteIn(s.boxHeight, 0, kMaxLength, 0);
    s.lineSpacing = finiteIn(s.lineSpacing, -s.size, kMaxLength, 0);
    s.outline.width = finiteIn(s.outline.width, 0, s.size, 0);
    if (s.shadow) {
        s.shadow->dx = finiteIn(s.shadow->dx, -s.size, s.size, 0);
        s.shadow->dy = finiteIn(s.shadow->dy, -s.size, s.size, 0);
        s.shadow->blur = finiteIn(s.shadow->blur, 0, s.size, 0);
    }
    return s;
}

std::string displayText(std::string_view utf8) {
    size_t end = std::min(utf8.size(), kMaxTextBytes);
    // Cut before a continuation byte so that the cut does not make a bad sequence.
    while (end < utf8.size() && end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
    std::string text = sanitizeUtf8(utf8.substr(0, end));
    // NUL is well-formed but ends the text for Pango; show it like any other bad character.
    for (size_t at = text.find('\0'); at != std::string::npos; at = text.find('\0', at)) {
        text.replace(at, 1, "\xEF\xBF\xBD");
    }
    return text;
}

LaidOutText layOut(PangoContext* context, std::string_view text, const TextStyle& style, float shrunkSize) {
    LaidOutText out;
    out.metrics.appliedSize = style.size;
    if (text.empty()) {
        out.metrics.width = style.boxWidth;
        out.metrics.height = style.boxHeight;
        return out;
    }
    const Padding pad = effectPadding(style);
    const Room room = roomFor(style, pad);
    out.layout = makeLayout(context, text, style);
    if (style.overflow == Overflow::Shrink) {
        out.metrics.appliedSize = shrunkSize > 0 ? shrunkSize : shrinkToFit(out.layout.get(), style, room);
    }
    out.scale = scaleFor(style, out.metrics.appliedSize);
    applyScale(out.layout.get(), style, room, out.scale);
    if (style.overflow == Overflow::Clamp && room.height != kNoLimit) {
        keepWholeLines(out.layout.get(), text, room.height, out.scale);
    }
    place(out, style, pad, room);
    if (pango_layout_get_character_count(out.layout.get()) == 0) {
        out.layout.reset();
    } else {
        out.metrics.lines = pango_layout_get_line_count(out.layout.get());
    }
    return out;
}

}  // namespace engine::text
