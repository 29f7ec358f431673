// The offline STARTs of the Snakes & Ladders lobby, pressed on screen: the seats, names and colours they
// leave behind for the match, for every player count, and the board choice they open.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/menu_item.h"
#include "lobby/choice_row.h"
#include "lobby/colour_list.h"
#include "lobby_fixture.h"
#include "snakes/lobby/board_choice.h"
#include "snakes/lobby/local_panel.h"
#include "snakes/lobby/vs_computer_panel.h"

namespace {

// One letter per seat lets the tables below be read as a row of seats.
constexpr SeatType H = SeatType::Human, C = SeatType::CPU, E = SeatType::Empty;
using Seats = std::array<SeatType, 6>;

// Reads the seats from the stored settings, where keys count from 1 and seats from 0. Converting
// to the enum and back must give the same number, so a missing key or an unknown kind fails, and
// the copy in GameUtils must agree.
Seats storedSeats() {
    Seats out{};
    for (int s = 0; s < 6; ++s) {
        const int kind =
            UserData::get()->getIntegerForKey(("playerMode" + std::to_string(s + 1)).c_str(), -1);
        out[static_cast<std::size_t>(s)] = seatTypeFromInt(kind);
        EXPECT_EQ(kind, static_cast<int>(out[static_cast<std::size_t>(s)])) << "seat " << s;
        EXPECT_EQ(GameUtils::get()->playerMode[static_cast<std::size_t>(s)], kind) << "seat " << s;
    }
    return out;
}

/// A room from an earlier online game, which an offline START must forget.
void leaveOldRoom() {
    UserData& d = *UserData::get();
    d.setStringForKey("roomID", "123456");
    d.setStringForKey("opName3", "Someone");
    d.setIntegerForKey("myNo", 2);
    d.setBoolForKey("ReJoin", true);
}

// Forgotten text is stored as a single space, not as an empty string. Each default differs from
// the expected value, so a key that is missing altogether fails as well.
void expectRoomForgotten() {
    const UserData& d = *UserData::get();
    EXPECT_EQ(d.getStringForKey("roomID", ""), " ");
    EXPECT_EQ(d.getStringForKey("opName3", ""), " ");
    EXPECT_EQ(d.getIntegerForKey("myNo", 0), -1);
    EXPECT_FALSE(d.getBoolForKey("ReJoin", true));
}

// The count is the index of the button in the row, not a number of players; the last two seats are
// the ones prepared by the test.
struct ComputerCase {
    int countOption;
    int colour;
    Seats seats;
};

void PrintTo(const ComputerCase& c, std::ostream* os) {
    *os << "count option " << c.countOption << ", colour " << c.colour;
}

class ComputerHandOff : public SnakesLobbyFixture, public ::testing::WithParamInterface<ComputerCase> {};

TEST_P(ComputerHandOff, StartStoresSeatsAndColourThenTheDefaultBoardStartsTheMatch) {
    const ComputerCase& c = GetParam();
    auto& screen = enterLobby();
    openCard(screen, 0);
    snakes::VsComputerPanel& panel = screen.vsComputer();
    ASSERT_TRUE(panel.isOpen());
    leaveOldRoom();
    // The Ludo lobby's fifth and sixth seats, which this board does not have.
    for (std::size_t s : {4u, 5u}) {
        // Seat 4 gets a computer and seat 5 a human, and the expected rows end in C, H: START must
        // leave both alone.
        const int kind = static_cast<int>(s == 4 ? C : H);
        UserData::get()->setIntegerForKey(("playerMode" + std::to_string(s + 1)).c_str(), kind);
        // Both stores are set, since storedSeats compares them with each other.
        GameUtils::get()->playerMode[s] = kind;
    }
    tapNode(*panel.counts().button(c.countOption));
    panel.colours().choose(c.colour);
    tapNode(panel.startButton());

    ASSERT_TRUE(screen.boardChoice().isOpen());
    EXPECT_EQ(screen.boardChoice().mode(), GameMode::VsComputer);
    EXPECT_EQ(storedSeats(), c.seats);
    EXPECT_EQ(UserData::get()->getIntegerForKey("compCoinNo", -1), c.colour);
    EXPECT_EQ(UserData::get()->getIntegerForKey("compTotalPlayer", -1), c.countOption);
    expectRoomForgotten();
    // START only stores the settings and opens the choice; the match waits for a board to be
    // picked.
    EXPECT_TRUE(matches_.empty());

    tapNode(screen.boardChoice().defaultButton());
    EXPECT_EQ(matches_, std::vector<int>{0});
    EXPECT_EQ(curScene(), static_cast<int>(SceneId::SNLMatch));
}

// Option 0 seats two players opposite each other, on seats 0 and 2; option 1 fills four. Colours 5
// and 0 give the same seats, so the colour does not move the human.
INSTANTIATE_TEST_SUITE_P(Choices, ComputerHandOff,
                         ::testing::Values(ComputerCase{0, 3, {H, E, C, E, C, H}},
                                           ComputerCase{1, 5, {H, C, C, C, C, H}},
                                           ComputerCase{1, 0, {H, C, C, C, C, H}}));

struct LocalCase {
    int countOption;
    std::vector<int> botRows;  ///< tapped in order; taps past the limit must not count
    Seats seats;
};

void PrintTo(const LocalCase& c, std::ostream* os) {
    *os << "count option " << c.countOption << ", " << c.botRows.size() << " bot taps";
}

// Separate from the computer suite because each gtest fixture class carries one parameter type.
class LocalHandOff : public SnakesLobbyFixture, public ::testing::WithParamInterface<LocalCase> {};

TEST_P(LocalHandOff, StartStoresSeatsAndNamesRowByRow) {
    const LocalCase& c = GetParam();
    auto& screen = enterLobby();
    openCard(screen, 1);
    snakes::LocalPanel& panel = screen.local();
    ASSERT_TRUE(panel.isOpen());
    leaveOldRoom();
    tapNode(*panel.counts().button(c.countOption));
    // All four rows get a name, even those beyond the chosen count, because the names are expected
    // back for every row.
    for (int row = 0; row < 4; ++row) panel.rows().nameBox(row).setText("P" + std::to_string(row));
    // The count is chosen before these taps, as it decides how many bots are accepted.
    for (int row : c.botRows) tapNode(panel.rows().botButton(row));
    tapNode(panel.startButton());

    ASSERT_TRUE(screen.boardChoice().isOpen());
    EXPECT_EQ(screen.boardChoice().mode(), GameMode::LocalMultiplayer);
    EXPECT_EQ(storedSeats(), c.seats);
    EXPECT_EQ(UserData::get()->getIntegerForKey("localTotalPlayer", -1), c.countOption);
    // Names stay stored by row; with two players the match seats the second row's name opposite.
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(UserData::get()->getStringForKey(("player" + std::to_string(row + 1)).c_str(), ""),
                  "P" + std::to_string(row));
        // The colour is stored by row like the name, so it is compared with the panel's own list
        // and not with a seat.
        EXPECT_EQ(UserData::get()->getIntegerForKey(("p" + std::to_string(row + 1)).c_str(), -1),
                  panel.rows().colours()[static_cast<std::size_t>(row)]);
    }
    expectRoomForgotten();

    tapNode(screen.boardChoice().defaultButton());
    EXPECT_EQ(matches_, std::vector<int>{1});
}

// With two players the bot tap has no effect and the second row lands on seat 2. Three players
// allow one bot, so after row 2 the tap on row 0 is ignored. Four allow two: rows 0 and 3 become
// computers and row 1 stays human.
INSTANTIATE_TEST_SUITE_P(Choices, LocalHandOff,
                         ::testing::Values(LocalCase{0, {1}, {H, E, H, E, E, E}},
                                           LocalCase{1, {2}, {H, H, C, E, E, E}},
                                           LocalCase{1, {2, 0}, {H, H, C, E, E, E}},
                                           LocalCase{2, {0, 3, 1}, {C, H, H, C, E, E}}));

}  // namespace
