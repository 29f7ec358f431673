/*
 * Checks how a room snapshot in JSON becomes a GameInfo, given the game and seat count of the
 * table it belongs to. The table matters because the same number can be valid on one board and out
 * of range on another, and because Pos has a different shape in Ludo and in Snakes. Good payloads
 * are compared member by member, including the defaults for what is left out. Bad ones must be
 * refused as a whole, with no partly filled result.
 */
#include "protocol/snapshot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "read_table.h"

using namespace protocol;
using rules::ServerSeat;
using rules::ludo::TokenPos;

namespace {

constexpr SnapshotTable kLudo4{Game::Ludo, 4};
constexpr SnapshotTable kLudo6{Game::Ludo, 6};
constexpr SnapshotTable kSnakes{Game::Snakes, 4};

// Puts the reader behind a short name so that the rows below stay readable.
Parsed<GameInfo> read(const std::string& text, SnapshotTable table) {
    return readGameInfo(text, table);
}

// Position tags share one number line: -1 is the yard, values from 0 the ring, values from 100 the
// home column and 105 home. So 103 reads as column(3), since 103 - 100 = 3.
TEST(Snapshot, ReadsALudoRoom) {
    const auto got =
        read(R"({"IPW":[true,false,false,false],"WKN":[0,-1,-1,-1],)"
             R"("Pos":[[-1,5,103,105],[0,51,100],[],[13,13,13,13]],"rSize":4,"bValue":2000,"DP":6,)"
             R"("pIDs":["a","b","0","d"],"isvF":true,"isPLeave":[false,true],)"
             R"("playMode":[0,1,2,0],"LT":1,"IPKAO":[false,false,true,false]})",
             kLudo4);
    ASSERT_TRUE(got.ok()) << got.error();
    const GameInfo& g = *got;
    EXPECT_TRUE(g.IPW[0]);
    EXPECT_FALSE(g.IPW[1]);
    EXPECT_EQ(g.WKN[0], ServerSeat{0});
    // -1 stands for no seat here, in contrast to the 0 before it, which is a real seat.
    EXPECT_FALSE(g.WKN[1].has_value());
    ASSERT_EQ(g.ludoPos[0].size(), 4u);
    EXPECT_TRUE(g.ludoPos[0][0].inYard());
    EXPECT_EQ(g.ludoPos[0][1], TokenPos::ring(5));
    EXPECT_EQ(g.ludoPos[0][2], TokenPos::column(3));
    EXPECT_TRUE(g.ludoPos[0][3].atHome());
    EXPECT_EQ(g.ludoPos[1].size(), 3u);
    EXPECT_TRUE(g.ludoPos[2].empty());
    // Pos lists four seats but the result has room for more. Index 4 is past the payload's array
    // and comes out empty, as does the seat that sent an empty list.
    EXPECT_TRUE(g.ludoPos[4].empty());
    EXPECT_EQ(g.rSize, 4);
    EXPECT_EQ(g.bValue, 2000);
    EXPECT_EQ(g.DP, 6);
    EXPECT_EQ(g.pIDs[3], "d");
    EXPECT_EQ(g.pIDs[4], "0");  // past the end of the array: an empty seat
    EXPECT_TRUE(g.isvF);
    EXPECT_TRUE(g.isPLeave[1]);
    // The payload gives two flags; the seats after them read as false.
    EXPECT_FALSE(g.isPLeave[2]);
    EXPECT_EQ(g.playMode[1], SeatType::CPU);
    EXPECT_EQ(g.playMode[4], SeatType::Empty);
    EXPECT_EQ(g.LT, RuleMode::Quick);
    EXPECT_TRUE(g.IPKAO[2]);
}

// An empty object is a valid snapshot. Note that rSize stays unset instead of becoming 0, so a
// reader of the result can tell that no size was sent, whereas DP falls back to 0.
TEST(Snapshot, MissingMembersReadAsTheirDefaults) {
    const auto got = read("{}", kLudo4);
    ASSERT_TRUE(got.ok()) << got.error();
    EXPECT_EQ(got->DP, 0);
    EXPECT_EQ(got->LT, RuleMode::Classic);
    EXPECT_FALSE(got->isvF);
    EXPECT_FALSE(got->rSize.has_value());
    EXPECT_EQ(got->pIDs[0], "0");
    EXPECT_EQ(got->playMode[0], SeatType::Empty);
    EXPECT_TRUE(got->ludoPos[0].empty());
}

// In Snakes, Pos is a flat list with one square per seat, not a list of lists. A piece at -1 has a
// value that is off the board; a seat the list doesn't reach has no value.
TEST(Snapshot, ReadsASnakesRoom) {
    const auto got = read(R"({"Pos":[-1,0,99,42],"DP":3})", kSnakes);
    ASSERT_TRUE(got.ok()) << got.error();
    EXPECT_FALSE(got->snakesPos[0]->onBoard());
    EXPECT_EQ(got->snakesPos[2], rules::snakes::Square::at(99));
    EXPECT_EQ(got->snakesPos[3], rules::snakes::Square::at(42));
    EXPECT_FALSE(got->snakesPos[4].has_value());
}

// Each row spoils one member. In [70,101] the 101 is a valid column tag, so the refusal comes from
// 70, which lies between the ring and the column. Types are strict as well: 1 isn't accepted for a
// flag, nor the number 0 for a player id.
TEST(Snapshot, RefusesWhatIsOutOfRange) {
    const std::vector<std::pair<std::string, SnapshotTable>> bad{
        {R"({"Pos":[[52]]})", kLudo4},  // past the ring of a four-seat board
        {R"({"Pos":[[106]]})", kLudo6},    {R"({"Pos":[[-2]]})", kLudo4},
        {R"({"Pos":[[70,101]]})", kLudo4}, {R"({"Pos":[[1,2,3,4,5]]})", kLudo4},
        {R"({"Pos":[5]})", kLudo4},        {R"({"Pos":[[5]]})", kSnakes},
        {R"({"Pos":[100]})", kSnakes},     {R"({"Pos":[[],[],[],[],[],[],[]]})", kLudo6},
        {R"({"WKN":[4]})", kLudo4},        {R"({"WKN":[-2]})", kLudo4},
        {R"({"WKN":[4]})", kSnakes},       {R"({"DP":7})", kLudo4},
        {R"({"LT":3})", kLudo4},           {R"({"rSize":7})", kLudo4},
        {R"({"rSize":1})", kLudo4},        {R"({"bValue":-1})", kLudo4},
        {R"({"playMode":[0,3]})", kLudo4}, {R"({"IPW":[1]})", kLudo4},
        {R"({"isPLeave":true})", kLudo4},  {R"({"pIDs":[0]})", kLudo4},
        {R"({"isvF":"true"})", kLudo4},    {R"({"IPKAO":[null]})", kLudo4},
    };
    for (const auto& [text, table] : bad) EXPECT_FALSE(read(text, table).ok()) << text;
}

TEST(Snapshot, TheBoardBoundsTheSquares) {
    // Ring square 52 is on a five- or six-seat board only; a seat count off the boards reads as four.
    EXPECT_TRUE(read(R"({"Pos":[[52,77]]})", kLudo6).ok());
    // Thirteen squares per seat give six seats 6 * 13 = 78, numbered 0 to 77, so 78 is the first
    // one refused. With five seats the last is 64.
    EXPECT_FALSE(read(R"({"Pos":[[78]]})", kLudo6).ok());
    EXPECT_TRUE(read(R"({"Pos":[[64]]})", SnapshotTable{Game::Ludo, 5}).ok());
    EXPECT_FALSE(read(R"({"Pos":[[52]]})", SnapshotTable{Game::Ludo, 9}).ok());
    EXPECT_TRUE(read(R"({"WKN":[5,4]})", kLudo6).ok());
}

// The unspoiled text is asserted first; otherwise the refusals below could come from a fault in
// the base text.
TEST(Snapshot, RefusesSpoiledPayloadsWhole) {
    const std::string good = R"({"Pos":[[-1,5]],"DP":2})";
    ASSERT_TRUE(read(good, kLudo4).ok());
    for (const std::string& bad : spoiled(good, kMaxDepth, kMaxPayloadBytes)) {
        // The message is cut to 80 characters because a spoiled text may be very long.
        EXPECT_FALSE(read(bad, kLudo4).ok()) << bad.substr(0, 80);
    }
}

}  // namespace
