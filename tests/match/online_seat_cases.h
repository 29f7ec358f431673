#pragma once
// Both games colour an online seat by its server seat counted from the own one: the cases they share.
#include <array>
#include <string>

#include "engine/nodes/sprite.h"
#include "services/views.h"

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

/// A rejoin of three players: seat 1 with built-in avatar 5, seat 2 "Dee" with the downloaded `picture`.
inline MatchSnapshot rejoinFaces(const std::string& picture) {
    MatchSnapshot snap;
    snap.kind = {SeatType::Human, SeatType::Human, SeatType::Human, SeatType::Empty};
    snap.faces.emplace();
    (*snap.faces)[1] = {"Cy", 5, ""};
    (*snap.faces)[2] = {"Dee", 1, picture};
    return snap;
}

inline float shownWidth(const engine::Sprite& s) {
    return s.contentSize().width * s.scaleX();
}

}  // namespace match::testing
