#pragma once
// Turns text and style into a Pango layout placed in the label's content box. Measuring and
// drawing share it, so what is drawn is exactly what was measured.
#include <pango/pangocairo.h>

#include <string>
#include <string_view>

#include "engine/text/pango_handles.h"
#include "engine/text/text_style.h"

namespace engine::text {

// Room kept around the glyphs for the outline and the shadow, in design units.
struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;
};
Padding effectPadding(const TextStyle& style);

// Out-of-range numbers (negative, NaN, huge) replaced by safe ones.
TextStyle saneStyle(const TextStyle& style);

// What may be handed to Pango: well-formed UTF-8, no NUL bytes, of bounded length.
std::string displayText(std::string_view utf8);

struct LaidOutText {
    GObjectPtr<PangoLayout> layout;  // null when nothing is to be drawn
    Metrics metrics;
    float originX = 0, originY = 0;  // the layout's top-left in the content box
    float scale = 1;                 // design units per unit of the layout: it is drawn scaled by this
};

// text must come from displayText() and style from saneStyle(). `shrunkSize`, when above 0, is the size
// that Shrink found for this text and style before: the layout takes it without searching again.
LaidOutText layOut(PangoContext* context, std::string_view text, const TextStyle& style,
                   float shrunkSize = 0);

}  // namespace engine::text
