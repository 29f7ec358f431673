#pragma once
// Both games colour an online seat by its server seat counted from the own one: the cases they share.
#include <array>

namespace match::testing {

struct OnlineSeatCase {
    int stored;  ///< "myNo" when the match is built
    int named;   ///< the seat "roomName" gives; -1 for a rejoin, which builds from the saved seat
    std::array<int, 4> colours;
};

inline constexpr OnlineSeatCase kOnlineSeatCases[] = {
    {-1, 0, {0, 1, 2, 3}}, {3, 1, {1, 2, 3, 0}},  {0, 2, {2, 3, 0, 1}},
    {1, 3, {3, 0, 1, 2}},  {1, -1, {1, 2, 3, 0}},
};

}  // namespace match::testing
