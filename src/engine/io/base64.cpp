/*
 * Converts bytes to Base64 text and back, moving 24 bits at a time as three bytes or four sextets.
 * Decoding looks each character up in a table built at compile time from the encoding alphabet, so
 * the two directions cannot drift apart.
 */
#include "engine/io/base64.h"

#include <array>

namespace engine {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kNotInAlphabet = -1;

constexpr std::array<int8_t, 256> makeDecodeTable() {
    std::array<int8_t, 256> table{};
    table.fill(kNotInAlphabet);
    for (size_t i = 0; i < kAlphabet.size(); ++i) {
        // Indexing by unsigned byte keeps characters above 127 from becoming negative indexes;
        // their entries stay at -1.
        table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    }
    return table;
}
constexpr auto kDecode = makeDecodeTable();

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::string encodeBase64(std::span<const uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 5 bytes give (5 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t left = bytes.size() - i;
        // Missing bytes stay zero in the group. The two bytes "Ma" make 0x4D6100, which splits
        // into 19, 22 and 4, giving "TWE" and one '='.
        uint32_t group = uint32_t{bytes[i]} << 16;
        if (left > 1) group |= uint32_t{bytes[i + 1]} << 8;
        if (left > 2) group |= bytes[i + 2];
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        out += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text) {
    std::vector<uint8_t> out;
    uint32_t group = 0;
    int filled = 0;   // sextets in `group`
    int padding = 0;  // '=' seen; only more padding and whitespace may follow
    for (const char c : text) {
        if (isSpace(c)) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const int8_t sextet = kDecode[static_cast<uint8_t>(c)];
        if (sextet == kNotInAlphabet || padding > 0) return std::nullopt;
        group = (group << 6) | static_cast<uint32_t>(sextet);
        if (++filled == 4) {
            out.push_back(static_cast<uint8_t>(group >> 16));
            out.push_back(static_cast<uint8_t>(group >> 8));
            out.push_back(static_cast<uint8_t>(group));
            group = 0;
            filled = 0;
        }
    }
    // A final group of 2 or 3 sextets carries 1 or 2 bytes; its padding, when present, must fit it.
    if (filled == 1 || (padding > 0 && filled + padding != 4) || padding > 2) return std::nullopt;
    // The shift drops the unused low bits: "TQ" is 19 and 16, so the group is 1232, and 1232 >> 4
    // is 77, the byte 'M'. With three sextets 18 bits are held, so the first byte sits 10 bits up
    // and the second 2 bits up.
    if (filled >= 2) out.push_back(static_cast<uint8_t>(group >> (filled == 2 ? 4 : 10)));
    if (filled == 3) out.push_back(static_cast<uint8_t>(group >> 2));
    return out;
}

}  // namespace engine
