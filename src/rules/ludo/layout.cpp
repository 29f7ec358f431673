/*
 * Works out where a Ludo token is drawn, in design units. Ring and home-column places are stored
 * for seat 0 only, one table per board size, and turned about the board's centre for the other
 * seats; yard spots are stored or added up for each seat and not turned. tokenPlace chooses
 * between these sources by the token's position, while stackOffset separately gives the shift for
 * tokens that share a square.
 */
#include "rules/ludo/layout.h"

#include <array>
#include <cmath>
#include <numbers>

namespace rules::ludo {
namespace {

struct Arm {
    std::array<Point, kSquaresPerSeat> squares;   // seat 0's squares 0 .. 12
    std::array<Point, kColumnLength + 1> column;  // seat 0's home column and home
};

// Squares 0 to 4 climb towards the centre, 5 to 10 run out to the left, and 11 and 12 cross the
// tip of the next arm. Square 11, at y 512, is seat 1's entry square and lies in line with its
// home column.
constexpr Arm kFourSeatArm{
    {{{334.103f, 212.617f},
      {334.103f, 262.514f},
      {334.103f, 312.411f},
      {334.103f, 362.308f},
      {334.103f, 423.166f},
      {295.166f, 462.103f},
      {234.308f, 462.103f},
      {184.411f, 462.103f},
      {134.514f, 462.103f},
      {84.617f, 462.103f},
      {34.719f, 462.103f},
      {34.719f, 512.0f},
      {34.719f, 561.897f}}},
    {{{384.0f, 212.617f},
      {384.0f, 262.514f},
      {384.0f, 312.411f},
      {384.0f, 362.308f},
      {384.0f, 414.338f},
      {384.0f, 474.577f}}},
};

constexpr Arm kFiveSeatArm{
    {{{523.839f, 239.116f},
      {496.293f, 277.03f},
      {468.747f, 314.944f},
      {441.201f, 352.858f},
      {415.192f, 390.772f},
      {352.808f, 390.772f},
      {326.799f, 352.858f},
      {299.253f, 314.944f},
      {271.707f, 277.03f},
      {244.161f, 239.116f},
      {216.615f, 201.202f},
      {178.701f, 228.748f},
      {140.787f, 256.295f}}},
    {{{561.753f, 266.662f},
      {534.207f, 304.576f},
      {506.661f, 342.49f},
      {479.115f, 380.404f},
      {451.569f, 418.318f},
      {425.999f, 453.999f}}},
};

constexpr Arm kSixSeatArm{
    {{{499.891f, 218.614f},
      {476.727f, 258.735f},
      {453.563f, 298.857f},
      {430.398f, 338.979f},
      {411.439f, 379.101f},
      {356.561f, 379.101f},
      {337.602f, 338.979f},
      {314.437f, 298.857f},
      {291.273f, 258.735f},
      {268.109f, 218.614f},
      {244.945f, 178.492f},
      {204.823f, 201.656f},
      {164.701f, 224.821f}}},
    {{{540.013f, 241.778f},
      {516.849f, 281.9f},
      {493.684f, 322.021f},
      {470.52f, 362.143f},
      {447.356f, 402.265f},
      {423.999f, 443.999f}}},
};

using YardSpots = std::array<std::array<Point, kTokens>, 6>;

// The empty sixth row only fills up the type shared with the six-seat board; yardSpot reduces the
// seat to 0 to 4 here and does not reach it.
constexpr YardSpots kFiveSeatYards{{
    {{{359, 269}, {411, 269}, {359, 217}, {411, 217}}},
    {{{93, 444}, {142, 461}, {109, 395}, {158, 411}}},
    {{{188, 734}, {228, 764}, {219, 690}, {261, 722}}},
    {{{508, 728}, {536, 771}, {548, 698}, {579, 740}}},
    {{{632, 461}, {616, 412}, {680, 446}, {665, 396}}},
    {},
}};

constexpr YardSpots kSixSeatYards{{
    {{{361, 241}, {406, 241}, {361, 195}, {406, 195}}},
    {{{93, 370}, {132, 393}, {116, 330}, {155, 353}}},
    {{{94, 652}, {117, 692}, {134, 629}, {158, 669}}},
    {{{363, 833}, {407, 833}, {363, 787}, {407, 787}}},
    {{{605, 669}, {645, 692}, {629, 629}, {669, 652}}},
    {{{636, 395}, {676, 373}, {613, 356}, {652, 334}}},
}};

// Four seats: each yard is a square of four spots about the seat's centre, seats clockwise from the
// lower left.
constexpr std::array<Point, 4> kFourSeatYardCentres{{{154, 282}, {154, 742}, {614, 742}, {614, 282}}};
// With y pointing up, tokens 0 and 1 stand above 2 and 3. Seat 0's token 0 is at 154 - 43 = 111
// across and 282 + 43 = 325 up.
constexpr std::array<Point, kTokens> kFourSeatYardOffsets{{{-43, 43}, {43, 43}, {-43, -43}, {43, -43}}};

const Arm& armOf(Board board) {
    if (board.seats() == 5) return kFiveSeatArm;
    if (board.seats() == 6) return kSixSeatArm;
    return kFourSeatArm;
}

/// Seat k's places are seat 0's turned clockwise by k / n of a full turn about the board's centre.
Point turnToSeat(Board board, Point p, int seat) {
    // Because y points up, the signs below give a clockwise turn. Seat 1 of four turns by 90
    // degrees: its start square comes from (334.103, 212.617), with dx -49.897 and dy -299.383,
    // and lands on (84.617, 561.897), right beside seat 0's square 12.
    const Point c = boardCentre(board);
    const double angle = 2.0 * std::numbers::pi * seat / board.seats();
    const double dx = p.x - c.x;
    const double dy = p.y - c.y;
    const double cosA = std::cos(angle);
    const double sinA = std::sin(angle);
    return {static_cast<float>(c.x + dx * cosA + dy * sinA), static_cast<float>(c.y - dx * sinA + dy * cosA)};
}

}  // namespace

Point boardCentre(Board board) {
    // Moving this point shifts the ring and column places of every seat but seat 0, whose turn is
    // zero; the yards do not depend on it.
    return {384.0f, board.seats() == 5 ? 511.1f : 512.0f};
}

Point squareCentre(Board board, int square) {
    // Wrapping first keeps the table index from going negative. Square 30 of a four-seat board is
    // then square 4 of seat 2's arm, since 30 % 13 = 4 and 30 / 13 = 2.
    const int s = board.wrap(square);
    const Arm& arm = armOf(board);
    return turnToSeat(board, arm.squares[static_cast<std::size_t>(s % kSquaresPerSeat)], s / kSquaresPerSeat);
}

Point columnCentre(Board board, LocalSeat seat, int step) {
    // The column table has six entries, so a step outside 0 to 5 is held at the nearest end
    // instead of reading past it.
    const int clamped = step < 0 ? 0 : (step > kColumnLength ? kColumnLength : step);
    return turnToSeat(board, armOf(board).column[static_cast<std::size_t>(clamped)], seat.value);
}

Point yardSpot(Board board, LocalSeat seat, TokenIndex token) {
    // The second remainder handles negative numbers: seat -1 of four becomes (-1 + 4) % 4 = 3.
    const auto s = static_cast<std::size_t>((seat.value % board.seats() + board.seats()) % board.seats());
    const auto t = static_cast<std::size_t>((token.value % kTokens + kTokens) % kTokens);
    if (board.seats() == 5) return kFiveSeatYards[s][t];
    if (board.seats() == 6) return kSixSeatYards[s][t];
    const Point centre = kFourSeatYardCentres[s];
    const Point offset = kFourSeatYardOffsets[t];
    return {centre.x + offset.x, centre.y + offset.y};
}

Point tokenPlace(Board board, LocalSeat seat, TokenIndex token, TokenPos pos) {
    if (pos.inYard()) return yardSpot(board, seat, token);
    if (pos.onRing()) return squareCentre(board, pos.square());
    // Only column and home positions are left here; the home tag 105 gives step 5, the last entry
    // of the column table.
    return columnCentre(board, seat, pos.columnStep());
}

std::optional<Point> stackOffset(int count, int index) {
    static constexpr std::array<Point, 2> kTwo{{{-10, 0}, {10, 0}}};
    static constexpr std::array<Point, 4> kFour{{{10, 10}, {-10, 10}, {-10, -10}, {10, -10}}};
    static constexpr std::array<Point, 9> kNine{
        {{10, 10}, {0, 10}, {-10, 10}, {10, 0}, {0, 0}, {-10, 0}, {10, -10}, {0, -10}, {-10, -10}}};
    // These checks keep the index within the tables below, and a count of 0 or less also gives
    // nothing, because no index fits it.
    if (index < 0 || index >= count || count >= 10) return std::nullopt;
    const auto i = static_cast<std::size_t>(index);
    if (count == 1) return Point{0, 0};
    if (count == 2) return kTwo[i];
    // Three tokens use the first three corners and leave the fourth free; likewise five to eight
    // tokens fill the nine-spot grid from its start.
    if (count <= 4) return kFour[i];
    return kNine[i];
}

}  // namespace rules::ludo
