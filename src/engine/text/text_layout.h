#pragma once
// Measuring and drawing text. Safe to call from any thread; calls are serialised.
#include <string>
#include <string_view>

#include "engine/text/text_style.h"

namespace engine::text {

// Cheap: recent results are remembered, keyed on text and style, and nothing is drawn.
Metrics measure(std::string_view utf8, const TextStyle& style);

// pixelScale is device pixels per design unit. The bitmap is measure() scaled by pixelScale
// and rounded up; outline and shadow lie inside it. A bad scale gives an empty bitmap.
Bitmap rasterize(std::string_view utf8, const TextStyle& style, float pixelScale);

// Each maximal ill-formed subsequence becomes one U+FFFD; well-formed text is returned as is.
std::string sanitizeUtf8(std::string_view bytes);

// Makes the font files in dir available by family name, ahead of the system's fonts.
// Returns false (and logs) when dir cannot be read.
bool registerFontDirectory(const std::string& dir);

}  // namespace engine::text
