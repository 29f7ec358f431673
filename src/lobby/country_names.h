#pragma once
// The countries a player can show beside the name, by the index that is stored and sent; 0 is none.
// Names are shown as written, in every language.
#include <array>
#include <string_view>

namespace lobby {

inline constexpr int kCountries = 193;

const std::array<std::string_view, kCountries>& countryNames();
/// The name of `country`; an index outside the list reads as "None".
std::string_view countryName(int country);

}  // namespace lobby
