// The offline STARTs of the Ludo lobby, pressed on screen: what they leave behind is read back the way the
// match reads it, for every player count, colour and level.
#include <gtest/gtest.h>

#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/menu_item.h"
#include "engine/widgets/page_view.h"
#include "lobby/carousel.h"
#include "lobby/lobby_shell.h"
#include "lobby_fixture.h"
#include "ludo/lobby/local_panel.h"
#include "ludo/lobby/match_start.h"
#include "ludo/lobby/vs_computer_panel.h"
#include "ludo/match/hand_off.h"

namespace {

constexpr SeatType H = SeatType::Human, C = SeatType::CPU, E = SeatType::Empty;
using Seats = std::array<SeatType, 6>;

// One set of choices on the VS COMPUTER panel and what the match must read from it. countOption is
// the index of a button, not a head count: option 0 means two players and option 3 means six.
// boardSeats can exceed the players, as two still sit on a board of four.
struct ComputerCase {
    int countOption;
    int colour;
    int levelTaps;  ///< taps on the level button from EASY
    int mode;
    Seats seats;
    int boardSeats;
    Difficulty level;
};

// GoogleTest finds this overload by the argument's type and uses it to name the case in a failure,
// in place of a dump of its bytes.
void PrintTo(const ComputerCase& c, std::ostream* os) {
    *os << "count option " << c.countOption << ", colour " << c.colour << ", mode " << c.mode;
}

class LobbyHandOff : public LobbyFixture, public ::testing::WithParamInterface<ComputerCase> {};

TEST_P(LobbyHandOff, VsComputerStartWritesWhatTheMatchReads) {
    const ComputerCase& c = GetParam();
    // The level is stored before the lobby is built, so that levelTaps counts from EASY whatever
    // the default is.
    ludo::MainScreen& screen = enterLobby({768, 1024}, [] { UserData::get()->setIntegerForKey("EMH", 0); });
    tap({384, 392});
    ludo::VsComputerPanel& panel = screen.vsComputer();
    ASSERT_TRUE(panel.isOpen());
    const int before = UserData::get()->getIntegerForKey("totalPlayVsComp", 0);
    // Leftovers of an online room. START must overwrite them with a single space, which is what
    // the checks below expect, not an empty string.
    UserData::get()->setStringForKey("roomID", "123456");
    UserData::get()->setStringForKey("opName3", "Someone");

    tapNode(*panel.counts().button(c.countOption));
    tapNode(*panel.modes().button(c.mode));
    panel.chooseColour(c.colour);
    // The level button goes round: one tap gives Medium, two give Hard and three are back at Easy.
    for (int i = 0; i < c.levelTaps; ++i) {
        tapNode(panel.levelButton());
        frames(30);  // the level button's bounce
    }
    tapNode(panel.startButton());

    EXPECT_EQ(GameUtils::get()->curScene, static_cast<int>(SceneId::LudoMatch));
    // The result is read with the match's own reader, so a change of the stored form on one side
    // only fails here.
    const ludo::HandOff h = ludo::readHandOff(0);
    EXPECT_EQ(h.setup.kinds, c.seats);
    EXPECT_EQ(h.setup.seats, c.boardSeats);
    EXPECT_EQ(h.colours[0], c.colour);
    EXPECT_EQ(h.difficulty, c.level);
    EXPECT_EQ(h.setup.mode, static_cast<RuleMode>(c.mode));
    const UserData& data = *UserData::get();
    EXPECT_EQ(data.getIntegerForKey("totalPlayVsComp", 0), before + 1);
    EXPECT_EQ(data.getStringForKey("roomID", ""), " ");
    EXPECT_EQ(data.getStringForKey("opName3", ""), " ");
    EXPECT_EQ(data.getIntegerForKey("myNo", 0), -1);
    // The stored keys count seats from 1 and the array from 0, so seat 0 is read from playerMode1.
    for (int s = 0; s < 6; ++s) {
        EXPECT_EQ(data.getIntegerForKey(("playerMode" + std::to_string(s + 1)).c_str(), -1),
                  static_cast<int>(c.seats[static_cast<std::size_t>(s)]));
    }
}

// Two players take seats 0 and 2, with seat 1 left empty between them; from three players on the
// seats fill in order. The human has seat 0 in every row.
INSTANTIATE_TEST_SUITE_P(
    Choices, LobbyHandOff,
    ::testing::Values(ComputerCase{0, 3, 0, 0, {H, E, C, E, E, E}, 4, Difficulty::Easy},
                      ComputerCase{1, 0, 1, 1, {H, C, C, C, E, E}, 4, Difficulty::Medium},
                      ComputerCase{2, 5, 2, 2, {H, C, C, C, C, E}, 5, Difficulty::Hard},
                      ComputerCase{3, 1, 3, 0, {H, C, C, C, C, C}, 6, Difficulty::Easy}));

struct LocalCase {
    int countOption;
    std::vector<int> botRows;  ///< tapped in order; taps past the limit must not count
    Seats seats;
};

void PrintTo(const LocalCase& c, std::ostream* os) {
    *os << "count option " << c.countOption << ", " << c.botRows.size() << " bot taps";
}

class LocalHandOff : public LobbyFixture, public ::testing::WithParamInterface<LocalCase> {};

TEST_P(LocalHandOff, LocalStartWritesSeatsAndNames) {
    const LocalCase& c = GetParam();
    ludo::MainScreen& screen = enterLobby();
    // The carousel is turned to the local card first, so that the tap at the same screen place as
    // in the test above reaches this card.
    screen.shell().carousel().view().setCurrentPageIndex(1);
    frames(2);
    tap({384, 392});
    ludo::LocalPanel& panel = screen.local();
    ASSERT_TRUE(panel.isOpen());
    tapNode(*panel.counts().button(c.countOption));
    // All six rows get a name, also those beyond the chosen count, because START is expected to
    // store every row.
    for (int row = 0; row < 6; ++row) panel.rows().nameBox(row).setText("P" + std::to_string(row));
    for (int row : c.botRows) tapNode(panel.rows().botButton(row));
    tapNode(panel.startButton());

    const ludo::HandOff h = ludo::readHandOff(1);
    EXPECT_EQ(h.setup.kinds, c.seats);
    const UserData& data = *UserData::get();
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(data.getStringForKey(("player" + std::to_string(row + 1)).c_str(), ""),
                  "P" + std::to_string(row));
    }
    // Two players sit face to face: the second row's name is on seat 2.
    if (c.countOption == 0) {
        EXPECT_EQ(h.names[2], "P1");
    }
}

// In these cases two rows stay human: four players allow two bots, so the tap on row 3 is ignored,
// and six allow four, so row 5 stays human after five taps.
INSTANTIATE_TEST_SUITE_P(Choices, LocalHandOff,
                         ::testing::Values(LocalCase{0, {}, {H, E, H, E, E, E}},
                                           LocalCase{1, {2}, {H, H, C, E, E, E}},
                                           LocalCase{2, {0, 1, 3}, {C, C, H, H, E, E}},
                                           LocalCase{4, {1, 2, 3, 4, 5}, {H, C, C, C, C, H}}));

}  // namespace
