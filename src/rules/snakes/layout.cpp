/*
 * Turns square and piece numbers into points in design units. Square centres come from arithmetic,
 * while the shapes of the pieces come from tables measured from the centre of each picture. The
 * two meet in pictureCentre, which sets a picture so that its start offset falls on the start
 * square; the end offset and the slide points are then added to that centre. Nothing here keeps
 * state, and a number outside the tables gives a zero offset, an empty path or no place instead of
 * an error.
 */
#include "rules/snakes/layout.h"

#include <array>
#include <cmath>

namespace rules::snakes {
namespace {

// Entry 0 belongs to piece number 1. The first six start above their picture's centre and end
// below it, as snakes do; the last four start below and end above, as ladders do.
constexpr std::array<Point, kPieceKinds> kStartOffsets{{
    {-65, 105},
    {-51, 155},
    {64, 183},
    {-54, 74},
    {43, 226},
    {-87, 147},
    {-40, -151},
    {-114, -226},
    {36, -78},
    {-3, -80},
}};

// Kept in the order of the start table, because the two entries of a number together give its
// reach. Number 1 goes from (-65, 105) to (11, -123), which is 76 right and 228 down: one column
// and three rows at a spacing of 76. Its picture therefore fits only an end square that lies so
// from its start.
constexpr std::array<Point, kPieceKinds> kEndOffsets{{
    {11, -123},
    {177, -149},
    {-87, -197},
    {-54, -78},
    {-33, -230},
    {-11, -157},
    {36, 153},
    {114, 230},
    {-40, 74},
    {-3, 82},
}};

// The path does not begin or end exactly on the offsets above: number 1 sets out from (-50, 86),
// not (-65, 105), and stops at (-5, -109), not (11, -123). Whoever moves a token along it has to
// bridge those gaps to the square centres.
constexpr std::array<Point, 13> kSlide1{{{-50, 86},
                                         {-20, 94},
                                         {7, 93},
                                         {27, 88},
                                         {46, 78},
                                         {56, 54},
                                         {39, 31},
                                         {21, 17},
                                         {6, 2},
                                         {-6, -15},
                                         {-16, -38},
                                         {-13, -85},
                                         {-5, -109}}};
// The length is written out for each slide. Taking a point away without lowering it would still
// compile and leave a last point at (0, 0), the middle of the picture.
constexpr std::array<Point, 21> kSlide2{
    {{-27, 133}, {5, 146},   {41, 154},  {68, 157},  {86, 158},   {106, 152},  {119, 149},
     {137, 136}, {149, 117}, {155, 98},  {158, 77},  {154, 57},   {143, 35},   {129, 9},
     {123, -13}, {125, -33}, {131, -59}, {145, -85}, {155, -112}, {161, -132}, {162, -143}}};
constexpr std::array<Point, 22> kSlide3{
    {{62, 158},  {43, 166},   {29, 169},   {16, 161},   {-3, 143},   {-16, 129}, {-20, 112}, {-20, 88},
     {-17, 66},  {-8, 40},    {4, 19},     {12, -6},    {11, -24},   {6, -47},   {-1, -68},  {-10, -80},
     {-22, -91}, {-35, -104}, {-41, -115}, {-52, -127}, {-61, -142}, {-70, -167}}};
constexpr std::array<Point, 16> kSlide4{{{-34, 52},
                                         {-11, 53},
                                         {10, 58},
                                         {30, 57},
                                         {47, 53},
                                         {65, 46},
                                         {71, 29},
                                         {61, 14},
                                         {41, 2},
                                         {12, -5},
                                         {-17, -8},
                                         {-40, -16},
                                         {-58, -22},
                                         {-72, -33},
                                         {-77, -47},
                                         {-73, -63}}};
constexpr std::array<Point, 18> kSlide5{{{33, 210},
                                         {15, 190},
                                         {0, 177},
                                         {-5, 158},
                                         {3, 132},
                                         {8, 98},
                                         {2, 70},
                                         {-6, 50},
                                         {-21, 18},
                                         {-25, -15},
                                         {-18, -52},
                                         {1, -87},
                                         {9, -116},
                                         {7, -143},
                                         {-2, -164},
                                         {-15, -184},
                                         {-28, -203},
                                         {-42, -216}}};
// The fourth point lies left of the third: the drawn body bends back there.
constexpr std::array<Point, 16> kSlide6{{{-81, 121},
                                         {-55, 129},
                                         {-33, 131},
                                         {-59, 130},
                                         {19, 121},
                                         {46, 105},
                                         {63, 89},
                                         {79, 60},
                                         {81, 36},
                                         {78, -3},
                                         {73, -21},
                                         {63, -42},
                                         {51, -61},
                                         {38, -80},
                                         {27, -99},
                                         {15, -139}}};

// Piece numbers count from 1, the tables from 0. An unknown number gets the zero offset, which
// makes pictureCentre answer with the centre of the start square itself.
Point tableEntry(const std::array<Point, kPieceKinds>& table, int number) {
    if (number < 1 || number > kPieceKinds) return {};
    return table[static_cast<std::size_t>(number - 1)];
}

}  // namespace

Point squareCentre(int square) {
    // A square out of range is pulled to the nearest end, so -1 gives the centre of square 0 and
    // 120 that of the goal.
    const int s = square < 0 ? 0 : (square > kGoal ? kGoal : square);
    const int row = s / 10;
    // Odd rows run backwards. Square 37 is in row 3, column 9 - 7 = 2, so its centre is (42 + 152,
    // -342 + 228) = (194, -114). Square 99 is in row 9, column 0, at (42, 342).
    const int column = row % 2 == 0 ? s % 10 : 9 - s % 10;
    return {42.0f + kSquareSpacing * static_cast<float>(column),
            -342.0f + kSquareSpacing * static_cast<float>(row)};
}

std::bitset<kSquares> squaresHolding(Point point, float halfSize) {
    std::bitset<kSquares> holding;
    for (int s = 0; s < kSquares; ++s) {
        const Point c = squareCentre(s);
        // The edges count as inside. With a half size of 38 the boxes just touch, so a point on a
        // shared edge belongs to both squares; a larger half size makes the boxes overlap, a
        // smaller one leaves gaps where no square holds the point.
        if (std::fabs(point.x - c.x) <= halfSize && std::fabs(point.y - c.y) <= halfSize) {
            holding.set(static_cast<std::size_t>(s));
        }
    }
    return holding;
}

Point pieceStartOffset(int number) {
    return tableEntry(kStartOffsets, number);
}

Point pieceEndOffset(int number) {
    return tableEntry(kEndOffsets, number);
}

Point pictureCentre(const Piece& piece) {
    const Point square = squareCentre(piece.start);
    const Point offset = pieceStartOffset(piece.number);
    // Piece 1 starting on square 37 has its picture at (194 + 65, -114 - 105) = (259, -219).
    // Adding its end offset gives (270, -342), the centre of square 3.
    return {square.x - offset.x, square.y - offset.y};
}

// The spans look into constant arrays that live as long as the program, so a caller may keep one.
// They also let slides of different lengths share one return type.
std::span<const Point> slidePath(int number) {
    switch (number) {
        case 1:
            return kSlide1;
        case 2:
            return kSlide2;
        case 3:
            return kSlide3;
        case 4:
            return kSlide4;
        case 5:
            return kSlide5;
        case 6:
            return kSlide6;
        default:
            return {};
    }
}

std::optional<StackPlace> stackPlace(int count, int index) {
    static constexpr std::array<Point, 2> kTwo{{{-17, 0}, {17, 0}}};
    static constexpr std::array<Point, 4> kFour{{{15, 15}, {-15, 15}, {-15, -15}, {15, -15}}};
    // A count of zero or less is refused here too, since no index from 0 up is below it. The check
    // must come before the tables are read.
    if (index < 0 || index >= count || count > 4) return std::nullopt;
    const auto i = static_cast<std::size_t>(index);
    if (count == 1) return StackPlace{{0, 0}, 1.0f};
    if (count == 2) return StackPlace{kTwo[i], 0.75f};
    // Three tokens use the first three of the four corners and leave the lower right one free, at
    // the same scale as four.
    return StackPlace{kFour[i], 0.6f};
}

}  // namespace rules::snakes
