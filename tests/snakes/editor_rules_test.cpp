// The placement rules as the editor applies them on the drop: a refused new piece vanishes, an accepted
// one stays on its squares.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "editor_fixture.h"

namespace {

// Piece numbers count from 1 and squares from 0; place() turns the number into a thumbnail index
// by taking 1 off.
struct Drop {
    int number;
    int start;
};

struct PlacementCase {
    const char* what;
    // Placed in this order before the judged drop; each of them must be legal by itself and beside
    // the earlier ones.
    std::vector<Drop> before;
    Drop dropped;
    bool accepted;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.what;
}

// EditorFixture is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class EditorRules : public EditorFixture, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(EditorRules, JudgesTheDropAtTheSquaresItSnappedTo) {
    const PlacementCase& c = GetParam();
    auto& e = openEditor();
    for (const Drop& d : c.before) place(d.number, d.start);
    // Stops here if a preparing piece was refused, since the final count would then judge a
    // different board.
    ASSERT_EQ(placedCount(), static_cast<int>(c.before.size())) << c.what;
    place(c.dropped.number, c.dropped.start);
    EXPECT_EQ(placedCount(), static_cast<int>(c.before.size()) + (c.accepted ? 1 : 0)) << c.what;
    // A refused new piece leaves nothing behind, not even its count.
    EXPECT_EQ(e.pieces().records().size(), e.pieces().placedPieces().size()) << c.what;
}

// The far end follows from the start. Ladder 10 climbs 20 squares, so from 22 its top meets the
// snake head on 42 and is refused. Snake 6 drops 39, so from 62 its tail reaches the ladder foot
// on 23, which is allowed.
INSTANTIATE_TEST_SUITE_P(
    Drops, EditorRules,
    ::testing::Values(PlacementCase{"snake head on the goal", {}, {6, 99}, false},
                      PlacementCase{"snake tail on the first square", {}, {3, 57}, false},
                      PlacementCase{"ladder foot on the first square", {}, {7, 0}, false},
                      PlacementCase{"a snake alone", {}, {1, 41}, true},
                      PlacementCase{"snake head beside a snake head", {{1, 41}}, {4, 42}, false},
                      PlacementCase{"snake head beside a ladder foot", {{10, 23}}, {4, 22}, true},
                      PlacementCase{"ladder top on a snake head", {{4, 42}}, {10, 22}, false},
                      PlacementCase{"ladder foot on a snake tail", {{1, 41}}, {10, 17}, true},
                      PlacementCase{"snake tail on a ladder foot", {{10, 23}}, {6, 62}, true},
                      PlacementCase{"two snakes on one head", {{4, 44}}, {6, 44}, false},
                      PlacementCase{"ladder feet side by side", {{10, 23}}, {9, 22}, false},
                      PlacementCase{"snake head on a ladder top", {{10, 23}}, {6, 43}, false}));

}  // namespace
