#pragma once
// The small vocabulary that the rules, the matches and the server share.

enum class SeatType : int { Human = 0, CPU = 1, Empty = 2 };
enum class RuleMode : int { Classic = 0, Quick = 1, Arrow = 2 };
enum class Difficulty : int { Easy = 0, Medium = 1, Hard = 2 };

/// Reads a stored number as an enum, falling back to `fallback` when it is outside the enum's range.
template <class E>
constexpr E enumFromInt(int value, E first, E last, E fallback) {
    return value >= static_cast<int>(first) && value <= static_cast<int>(last) ? static_cast<E>(value)
                                                                               : fallback;
}
