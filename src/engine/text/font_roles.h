#pragma once
// The fonts the game asks for by name, mapped to the open fonts that ship with it.
#include <string_view>

namespace engine::text {

struct FontRole {
    const char* family;  // fontconfig family name
    int weight;          // PangoWeight
    float sizeFactor;    // font size = design size * sizeFactor, so fixed layouts still fit
    float lineHeight;    // line pitch as a multiple of the scaled font size
};

// Matches the base name of a font file or a system font name, ignoring case. Unknown names
// get the rounded role used by most labels.
const FontRole& fontRoleFor(std::string_view name);

}  // namespace engine::text
