#pragma once
// How a piece of text looks and where it sits in its box. All lengths are design units.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::text {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// What happens when the text does not fit the box.
//  None: the text overflows and is cut at the box edge, wherever that falls.
//  Clamp: only whole lines that fit are kept.
//  Shrink: the font size goes down until the text fits the box.
//  ResizeHeight: the width stays, the height grows to hold every line.
enum class Overflow { None, Clamp, Shrink, ResizeHeight };

struct Rgba {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

struct Outline {
    Rgba color;
    float width = 0;  // 0 = none
    friend bool operator==(const Outline&, const Outline&) = default;
};

// dy < 0 moves the shadow down: design space is y-up.
struct Shadow {
    Rgba color{0, 0, 0, 128};
    float dx = 2, dy = -2;
    float blur = 0;
    friend bool operator==(const Shadow&, const Shadow&) = default;
};

struct TextStyle {
    // The font role as the game names it: a font file name ("CarterOne.ttf") or a system
    // font name ("Arial"); font_roles.cpp maps it to a font that is shipped.
    std::string font;
    float size = 24;
    bool bold = false, underline = false;
    float boxWidth = 0, boxHeight = 0;  // 0 = unlimited in that direction
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    Overflow overflow = Overflow::None;
    bool wrap = true;       // at word boundaries, then inside words; only when boxWidth > 0
    float lineSpacing = 0;  // extra space between lines
    Rgba color;
    Outline outline;
    std::optional<Shadow> shadow;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// The label's content size. With a box it is the box (ResizeHeight may grow the height);
// without one it is the text's extent plus room for outline and shadow.
struct Metrics {
    float width = 0, height = 0;
    float appliedSize = 0;  // the font size used, below TextStyle::size after Shrink
    int lines = 0;
};

// Premultiplied RGBA, top row first, width * height * 4 bytes.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

}  // namespace engine::text
