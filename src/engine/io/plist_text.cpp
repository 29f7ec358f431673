/*
 * Converts numbers to and from text through std::from_chars and std::to_chars, which ignore the
 * locale, so the decimal separator is always a point. Both parsers trim the text and deal with the
 * sign, then leave the digits to parseWhole.
 */
#include "engine/io/plist_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace engine::plist {
namespace {

std::string_view trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Requires the number to fill the text: for "12px" from_chars succeeds but stops at the p, so the
// result is nullopt. A value out of range for T is refused through `ec`.
template <typename T>
std::optional<T> parseWhole(std::string_view text, auto&&... options) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, options...);
    if (ec != std::errc{} || ptr != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int64_t> parseInteger(std::string_view text) {
    text = trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    // A bare "0x" is too short to count as hex and fails as decimal at the x. The sign is already
    // gone, so "-0x10" gives -16.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const auto magnitude = hex ? parseWhole<uint64_t>(text.substr(2), 16) : parseWhole<uint64_t>(text, 10);
    if (!magnitude) return std::nullopt;
    constexpr auto kMaxPositive = uint64_t{INT64_MAX};
    if (!negative) {
        if (*magnitude > kMaxPositive) return std::nullopt;
        return static_cast<int64_t>(*magnitude);
    }
    // The negative range reaches one further: 9223372036854775808 is accepted with a minus, as
    // INT64_MIN, and refused without one.
    if (*magnitude > kMaxPositive + 1) return std::nullopt;
    // Negating in unsigned arithmetic keeps INT64_MIN in range.
    return static_cast<int64_t>(~*magnitude + 1);
}

std::optional<double> parseReal(std::string_view text) {
    text = trim(text);
    // from_chars reads a minus itself but refuses a plus. Removing it lets the "+infinity" written
    // by formatReal be read back.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    return parseWhole<double>(text);
}

std::string formatReal(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "+infinity" : "-infinity";
    // The shortest form of a double needs at most 24 characters, as in "-2.2250738585072014e-308",
    // so the conversion cannot run out of room.
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), end};
}

}  // namespace engine::plist
