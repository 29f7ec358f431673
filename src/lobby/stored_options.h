#pragma once
// The lobby's stored choices, read safely: a stored number outside its range (a damaged or foreign
// settings file) reads as the default, so that nothing is ever indexed by it.
#include <array>

#include "services/stored_values.h"

namespace lobby {

/// The int under `key` when it lies in [low, high], else `fallback`.
int storedChoice(const char* key, int low, int high, int fallback);
/// The chosen language: 0 English, 1 Hindi; anything else reads as English.
int storedLanguage();

inline constexpr int kLocalRows = stored::kLocalRows;
/// The colours of the six local rows ("p1".."p6"): each colour 0..5 held by one row. Stored colours that
/// are not such a permutation read as row k holding colour k.
std::array<int, kLocalRows> storedRowColours();

}  // namespace lobby
