// Replacement follows the "maximal subpart" practice: a lead byte and the continuation
// bytes that could still belong to it are one bad sequence and give one U+FFFD.
#include <cstdint>

#include "engine/text/text_layout.h"

namespace engine::text {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

struct LeadRule {
    int length;                     // total bytes of the sequence, 0 when the byte cannot lead
    uint8_t secondLow, secondHigh;  // the second byte's range excludes overlongs and surrogates
};

LeadRule ruleFor(uint8_t lead) {
    if (lead < 0x80) return {1, 0, 0};
    if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    if (lead == 0xED) return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

// Bytes from pos that form a well-formed sequence (positive) or the length of the
// maximal ill-formed subpart to replace (negative).
int scan(std::string_view s, size_t pos) {
    const auto byteAt = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
    const LeadRule rule = ruleFor(byteAt(pos));
    if (rule.length == 0) return -1;
    if (rule.length == 1) return 1;
    for (int k = 1; k < rule.length; ++k) {
        if (pos + k >= s.size()) return -k;
        const uint8_t b = byteAt(pos + k);
        const uint8_t low = k == 1 ? rule.secondLow : 0x80;
        const uint8_t high = k == 1 ? rule.secondHigh : 0xBF;
        if (b < low || b > high) return -k;
    }
    return rule.length;
}

}  // namespace

std::string sanitizeUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    size_t pos = 0;
    while (pos < bytes.size()) {
        const int n = scan(bytes, pos);
        if (n > 0) {
            out.append(bytes.substr(pos, static_cast<size_t>(n)));
            pos += static_cast<size_t>(n);
        } else {
            out.append(kReplacement);
            pos += static_cast<size_t>(-n);
        }
    }
    return out;
}

}  // namespace engine::text
