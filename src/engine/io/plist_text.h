#pragma once
// Scalar text forms shared by the property-list reader, writer and tolerant getters.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::plist {

// Surrounding ASCII whitespace is ignored; anything else not part of the number gives nullopt.
std::optional<int64_t> parseInteger(std::string_view text);  // decimal, or hex after "0x"
std::optional<double> parseReal(std::string_view text);      // also "nan", "+infinity", "-inf"

// The shortest text that reads back as the same double.
std::string formatReal(double value);

}  // namespace engine::plist
