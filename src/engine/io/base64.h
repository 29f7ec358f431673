#pragma once
// Base64 (RFC 4648 alphabet with padding), as used by property-list data.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string encodeBase64(std::span<const uint8_t> bytes);

// ASCII whitespace is skipped; any other character outside the alphabet, or misplaced padding,
// gives nullopt.
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text);

}  // namespace engine
