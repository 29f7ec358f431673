#include "match/label_fit.h"

#include "engine/nodes/label.h"

namespace match {
namespace {

/// Marks and joiners that belong to the character before them (combining diacritics, the vowel signs and
/// marks of the Indic scripts, variation selectors, zero-width joiners).
bool extendsCharacter(char32_t c) {
    if (c >= 0x0300 && c <= 0x036F) return true;
    if (c >= 0x0900 && c <= 0x0DFF) {  // Devanagari to Sinhala share one layout of their blocks
        const char32_t in = (c - 0x0900) % 0x80;
        return in <= 0x03 || (in >= 0x3A && in <= 0x4F && in != 0x3D) || (in >= 0x51 && in <= 0x57) ||
               in == 0x62 || in == 0x63;
    }
    return c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

/// The sign that joins the next consonant onto this one in the Indic scripts.
bool isVirama(char32_t c) {
    return c >= 0x0900 && c <= 0x0DFF && (c - 0x0900) % 0x80 == 0x4D;
}

struct Decoded {
    char32_t code;  ///< 0 for a byte that starts no well-formed character
    size_t length;
};

/// The character that starts at `at`; a malformed sequence gives its first byte alone.
Decoded decode(const std::string& text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1};
    const size_t length = lead >= 0xF0 && lead <= 0xF4  ? 4
                          : lead >= 0xE0                ? 3
                          : lead >= 0xC2 && lead < 0xE0 ? 2
                                                        : 0;
    if (length == 0 || at + length > text.size()) return {0, 1};
    char32_t code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {0, 1};
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {0, 1};
    return {code, length};
}

}  // namespace

std::vector<size_t> characterEnds(const std::string& text) {
    std::vector<size_t> ends;
    char32_t previous = 0;
    size_t at = 0;
    while (at < text.size()) {
        const auto [c, length] = decode(text, at);
        at += length;
        if (!ends.empty() && c != 0 && (extendsCharacter(c) || isVirama(previous))) {
            ends.back() = at;
        } else {
            ends.push_back(at);
        }
        previous = c;
    }
    return ends;
}

void setLableString(engine::Label* label, const std::string& text, float maxWidth) {
    if (!label) return;
    label->setContentSize({0, 0});
    label->setString("");
    for (const size_t end : characterEnds(text)) {
        const std::string head = text.substr(0, end);
        label->setString(head);
        if (label->contentSize().width + 30 > maxWidth) {
            label->setString(head + "...");
            return;
        }
    }
}

}  // namespace match
