#pragma once
// The small vocabulary that the rules, the matches and the server share.
#include <compare>

enum class SeatType : int { Human = 0, CPU = 1, Empty = 2 };
enum class RuleMode : int { Classic = 0, Quick = 1, Arrow = 2 };
enum class Difficulty : int { Easy = 0, Medium = 1, Hard = 2 };

/// Reads a stored number as an enum, falling back to `fallback` when it is outside the enum's range.
template <class E>
constexpr E enumFromInt(int value, E first, E last, E fallback) {
    return value >= static_cast<int>(first) && value <= static_cast<int>(last) ? static_cast<E>(value)
                                                                               : fallback;
}

/// A stored seat kind: 0 and 1 name a player, every other number an empty seat.
constexpr SeatType seatTypeFromInt(int value) {
    return enumFromInt(value, SeatType::Human, SeatType::CPU, SeatType::Empty);
}

namespace rules {

/// A whole number that knows what it counts, so that a local seat cannot be handed over where a server
/// seat or a token is meant.
template <class Tag>
struct Index {
    int value = 0;
    constexpr Index() = default;
    constexpr explicit Index(int v) : value(v) {}
    friend constexpr auto operator<=>(Index, Index) = default;
};

/// A seat as this device shows it: the local player always sits at local seat 0.
using LocalSeat = Index<struct LocalSeatTag>;
/// A seat as the game server numbers the seats of a room.
using ServerSeat = Index<struct ServerSeatTag>;
/// One of a Ludo seat's four tokens.
using TokenIndex = Index<struct TokenIndexTag>;

/// A point in design units (768 wide, y upwards).
struct Point {
    float x = 0;
    float y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

constexpr bool takesPart(SeatType kind) {
    return kind == SeatType::Human || kind == SeatType::CPU;
}

}  // namespace rules
