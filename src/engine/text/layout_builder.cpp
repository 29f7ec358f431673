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
int toPango(float value) {
    return static_cast<int>(std::lround(value * PANGO_SCALE));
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

Extents extentsOf(PangoLayout* layout) {
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_extents(layout, &ink, &logical);
    const Rect log = toRect(logical);
    return {log, ink.width > 0 && ink.height > 0 ? unite(log, toRect(ink)) : log};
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

void applyFont(PangoLayout* layout, const TextStyle& style, float size) {
    const FontRole& role = fontRoleFor(style.font);
    const float fontSize = size * role.sizeFactor;
    Handle<PangoFontDescription> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), role.family);
    const int weight = style.bold ? std::max<int>(role.weight, PANGO_WEIGHT_BOLD) : role.weight;
    pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(weight));
    pango_font_description_set_absolute_size(font.get(), fontSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());

    // A fixed pitch keeps line positions independent of which fallback font a line uses.
    Handle<PangoAttrList> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(),
                           pango_attr_line_height_new_absolute(toPango(fontSize * role.lineHeight)));
    if (style.underline) {
        pango_attr_list_insert(attributes.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    }
    pango_layout_set_attributes(layout, attributes.get());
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

GObjectPtr<PangoLayout> makeLayout(PangoContext* context, std::string_view text, const TextStyle& style,
                                   const Room& room) {
    GObjectPtr<PangoLayout> layout(pango_layout_new(context));
    // Left means left even for right-to-left names.
    pango_layout_set_auto_dir(layout.get(), FALSE);
    pango_layout_set_alignment(layout.get(), pangoAlignment(style.hAlign));
    pango_layout_set_spacing(layout.get(), toPango(style.lineSpacing));
    if (style.wrap && room.width != kNoLimit) {
        pango_layout_set_width(layout.get(), std::max(1, toPango(room.width)));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    return layout;
}

bool fits(PangoLayout* layout, const Room& room) {
    const Rect r = extentsOf(layout).logical;
    return (room.width == kNoLimit || r.w <= room.width + kFitSlack) &&
           (room.height == kNoLimit || r.h <= room.height + kFitSlack);
}

// Bisection on the size: fewer layouts than stepping and no dependence on a step length.
float shrinkToFit(PangoLayout* layout, const TextStyle& style, const Room& room) {
    applyFont(layout, style, style.size);
    if (fits(layout, room)) return style.size;
    float good = std::min(kMinSize, style.size);
    float bad = style.size;
    for (int i = 0; i < 14 && bad - good > 0.02f; ++i) {
        const float mid = (good + bad) / 2;
        applyFont(layout, style, mid);
        (fits(layout, room) ? good : bad) = mid;
    }
    applyFont(layout, style, good);
    return good;
}

// Drops the lines that do not fit the room's height entirely.
void keepWholeLines(PangoLayout* layout, std::string_view text, float height) {
    Handle<PangoLayoutIter> line(pango_layout_get_iter(layout));
    do {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(line.get(), nullptr, &logical);
        if (fromPango(logical.y + logical.height) > height + kFitSlack) {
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
    const Extents e = extentsOf(out.layout.get());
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
    out.layout = makeLayout(context, text, style, room);
    if (style.overflow == Overflow::Shrink && shrunkSize > 0) {
        applyFont(out.layout.get(), style, shrunkSize);
        out.metrics.appliedSize = shrunkSize;
    } else if (style.overflow == Overflow::Shrink) {
        out.metrics.appliedSize = shrinkToFit(out.layout.get(), style, room);
    } else {
        applyFont(out.layout.get(), style, style.size);
    }
    if (style.overflow == Overflow::Clamp && room.height != kNoLimit) {
        keepWholeLines(out.layout.get(), text, room.height);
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
