/*
 * Converts between payload texts and typed values, and checks or mends UTF-8. Text that does not
 * fit yields nullopt rather than a nearest guess, and the caller decides what that means. Avatar
 * and ChatPicture both get their numbers through parseDecimal, while isValidUtf8 and repairUtf8
 * share sequenceLength, so mended text passes the check.
 */
#include "protocol/values.h"

#include <charconv>

namespace protocol {

std::string_view gameText(Game game) {
    return game == Game::Ludo ? "ludo" : "SNL";
}

// Exact and case-sensitive: "Ludo" and "snl" name no game.
std::optional<Game> gameFromText(std::string_view text) {
    if (text == "ludo") return Game::Ludo;
    if (text == "SNL") return Game::Snakes;
    return std::nullopt;
}

// At most two characters can be a number here: "7" and "07" both give 7, while "100" or a link
// gives nothing.
std::optional<int> Avatar::builtIn() const {
    if (text.empty() || text.size() > 2) return std::nullopt;
    const auto number = parseDecimal(text, 0, 99);
    if (!number) return std::nullopt;
    return static_cast<int>(*number);
}

namespace {

constexpr std::string_view kEmojiPrefix = "emj_";
constexpr std::string_view kDicePrefix = "red_";
constexpr std::string_view kFrameSuffix = ".png";

}  // namespace

// Peels the name from both ends until the number is left: "red_3.png" becomes "red_3", then "3",
// read as dice face 3 if kDiceFaces reaches that far.
std::optional<ChatPicture> ChatPicture::fromFrameName(std::string_view name) {
    if (name.size() <= kFrameSuffix.size() || !name.ends_with(kFrameSuffix)) return std::nullopt;
    name.remove_suffix(kFrameSuffix.size());
    Kind kind = Kind::Emoji;
    int count = kEmojis;
    if (name.starts_with(kEmojiPrefix)) {
        name.remove_prefix(kEmojiPrefix.size());
    } else if (name.starts_with(kDicePrefix)) {
        name.remove_prefix(kDicePrefix.size());
        kind = Kind::DiceFace;
        count = kDiceFaces;
    } else {
        return std::nullopt;
    }
    // The frames are named without leading zeros or signs: "emj_07.png" names no picture.
    if (name.empty() || name.front() < '1' || name.front() > '9') return std::nullopt;
    // Only the first character was checked so far; this refuses "1x" and numbers above the count
    // for the kind.
    const auto number = parseDecimal(name, 1, count);
    if (!number) return std::nullopt;
    return ChatPicture{kind, static_cast<int>(*number)};
}

std::string ChatPicture::frameName() const {
    std::string name(kind == Kind::Emoji ? kEmojiPrefix : kDicePrefix);
    name += std::to_string(number);
    name += kFrameSuffix;
    return name;
}

namespace {

/// The length of the well-formed sequence at the start of `text`, 0 when it does not start with one.
std::size_t sequenceLength(std::string_view text) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the
    // comparisons below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Needs a non-empty text; both callers loop only while some is left.
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;  // bounds of the second byte exclude overlong forms, surrogates and > U+10FFFF
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 A0 80 is U+0800, the first character that needs three bytes; E0 9F BF would be an
        // overlong U+07FF.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // Must precede the reads below, which would otherwise run past a sequence cut off at the end.
    if (text.size() < length) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

}  // namespace

bool isValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = sequenceLength(text);
        if (length == 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string repairUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = sequenceLength(text);
        if (length == 0) {
            // U+FFFD replaces one byte and scanning resumes at the next, so a good character after
            // a broken lead survives: C3 41 becomes U+FFFD and "A".
            out += "\xEF\xBF\xBD";
            text.remove_prefix(1);
        } else {
            out.append(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
    return out;
}

// Accepts an optional minus and digits, nothing else: "-5" and "007" are read, "+5", " 5" and "-"
// are not. Both bounds are inclusive.
std::optional<long long> parseDecimal(std::string_view text, long long lo, long long hi) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the end refuses "12a"; a number too large for long long is reported as an error,
    // not wrapped.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < lo || value > hi) return std::nullopt;
    return value;
}

}  // namespace protocol
