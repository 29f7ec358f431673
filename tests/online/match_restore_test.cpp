// The match snapshot "GI" and the friends waiting room "vsFRC" after a reconnect.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "match_fixture.h"

namespace {

using Calls = std::vector<std::string>;
using rules::LocalSeat;
using rules::ludo::TokenPos;

// Wraps the handler so that a test can ask for the snapshot the match received and get null when
// the payload was refused.
class Restore : public MatchEvents {
  protected:
    /// Applies the snapshot as the answer to a rejoin; the match's copy of it, or nothing.
    const MatchSnapshot* restore(const std::string& payload) {
        // Without this flag gameInformation hands no snapshot to the match. An applied snapshot
        // clears it, so it has to be set again for each call.
        store().setBoolForKey("isReconnecting", true);
        const std::size_t before = match().snapshots.size();
        client().gameInformation(payload);
        // Comparing the counts tells a new snapshot from one left by an earlier call. The pointer
        // leads into the match's own list, so read it before restoring again.
        return match().snapshots.size() > before ? &match().snapshots.back() : nullptr;
    }
};

// In the payload -1 is the yard, 0 to 51 are ring squares, 103 is column square 3 and 105 is home.
// The whole ring turns with the seats by 13 squares a seat: a turn of three seats adds 39, so 5
// becomes 44.
TEST_F(Restore, LudoTokensComeToTheLocalFrame) {
    seatRoom(4, 1, "HHHH");
    const MatchSnapshot* snap = restore(R"({"Pos":[[-1,5,103,105],[0,0,0,0],[],[]],"DP":5})");
    ASSERT_NE(snap, nullptr);
    EXPECT_EQ(match().calls, (Calls{"rejoined", "snapshot"}));
    // Server seat 0 sits at local seat 3; its ring square 5 is local square 44.
    EXPECT_EQ(snap->ludo[3],
              (std::array{TokenPos::yard(), TokenPos::ring(44), TokenPos::column(3), TokenPos::home()}));
    // Server seat 1 is the own seat and lands at local seat 0. Its square 0 is turned by the same
    // 39, not by an amount of its own.
    EXPECT_EQ(snap->ludo[0][0], TokenPos::ring(39));
    // Seats that sent no tokens have all four in the yard.
    EXPECT_EQ(snap->ludo[1],
              (std::array{TokenPos::yard(), TokenPos::yard(), TokenPos::yard(), TokenPos::yard()}));
    EXPECT_EQ(snap->dice, 5);
    EXPECT_FALSE(store().getBoolForKey("isReconnecting", true));
    EXPECT_TRUE(store().getBoolForKey("isOnline", false));
}

// Six seats have a ring of 78 squares. Server seat 0 moves to local seat 4, a turn of 4 * 13 = 52,
// so square 0 becomes 52 and square 77 wraps: (77 + 52) % 78 = 51.
TEST_F(Restore, SixSeatRingTurnsWithTheOwnSeat) {
    seatRoom(6, 2, "HHHHHH");
    const MatchSnapshot* snap = restore(R"({"Pos":[[0,77,-1,-1]]})");
    ASSERT_NE(snap, nullptr);
    EXPECT_EQ(snap->ludo[4][0], TokenPos::ring(52));
    EXPECT_EQ(snap->ludo[4][1], TokenPos::ring(51));
}

// WKN is a list by place whose values are server seats, while the other lists are indexed by
// server seat. So the 2 at the front of WKN means first place for server seat 2, which is local
// seat 1, and the 0 after it gives second place to local seat 3.
TEST_F(Restore, SeatKindsFinishesAndPlacesGoToLocalSeats) {
    seatRoom(4, 1, "HHHH");
    const MatchSnapshot* snap = restore(
        R"({"playMode":[0,1,0,2],"IPW":[true,false,true,false],"WKN":[2,0,-1,-1],"isPLeave":[false,true,false,false],)"
        R"("IPKAO":[false,false,true,false]})");
    ASSERT_NE(snap, nullptr);
    // A seat the server plays for still belongs to its player.
    EXPECT_EQ(snap->kind, (std::array{SeatType::Human, SeatType::Human, SeatType::Empty, SeatType::Human,
                                      SeatType::Empty, SeatType::Empty}));
    // This also checks that the shared state and the stored settings agree with the snapshot.
    EXPECT_EQ(seatKinds(), "HHEHEE");
    EXPECT_EQ(snap->finished, (std::array{false, true, false, true, false, false}));
    EXPECT_EQ(snap->left, (std::array{true, false, false, false, false, false}));
    EXPECT_EQ(snap->hasKilled, (std::array{false, true, false, false, false, false}));
    EXPECT_EQ(snap->places[0], LocalSeat{1});
    EXPECT_EQ(snap->places[1], LocalSeat{3});
    EXPECT_FALSE(snap->places[2]);
}

// Seat 3 stands twice in WKN. It keeps its first place and the second entry becomes a gap; seat 1
// stays at index 2 and does not move up.
TEST_F(Restore, TwiceGivesTheSameStateWithEachPlaceOnce) {
    seatRoom(4, 0, "HHHH");
    const std::string payload =
        R"({"WKN":[3,3,1,-1],"IPW":[false,true,false,true],"Pos":[[],[105,105,105,105]]})";
    restore(payload);
    restore(payload);
    ASSERT_EQ(match().snapshots.size(), 2u);
    for (const MatchSnapshot& snap : match().snapshots) {
        EXPECT_EQ(snap.places[0], LocalSeat{3});
        EXPECT_FALSE(snap.places[1]);
        EXPECT_EQ(snap.places[2], LocalSeat{1});
        EXPECT_EQ(snap.ludo[1][3], TokenPos::home());
    }
}

// The set-up leaves isReconnecting false, so the match hears that the connection is back but gets
// no state, and the dice value is not applied.
TEST_F(Restore, WithoutARejoinOnlyTheReconnectEnds) {
    client().gameInformation(R"({"DP":3})");
    EXPECT_EQ(match().calls, Calls{"rejoined"});
    EXPECT_TRUE(store().getBoolForKey("isOnline", false));

    GameUtils::get()->curScene = static_cast<int>(SceneId::LudoLobby);
    // Starting from offline shows that the handler itself turns the setting on, even in the lobby.
    // The record still has its one old entry, so the match was not called again.
    store().setBoolForKey("isOnline", false);
    client().gameInformation(R"({"DP":3})");
    EXPECT_TRUE(store().getBoolForKey("isOnline", false));
    EXPECT_EQ(match().calls, Calls{"rejoined"});
}

// One unusable value refuses the whole snapshot. Among them are square 52 on a ring that ends at
// 51, a fifth token, and a number where a flag or an id belongs.
TEST_F(Restore, ABadSnapshotIsNotApplied) {
    seatRoom(4, 0, "HHHH");
    for (const char* bad :
         {R"({"DP":7})", R"({"Pos":[[52]]})", R"({"WKN":[4]})", R"({"playMode":[3]})", R"({"LT":3})",
          R"({"Pos":[[1,2,3,4,5]]})", R"({"IPW":[1]})", R"({"pIDs":[0]})", "true"}) {
        EXPECT_EQ(restore(bad), nullptr) << bad;
        // The reconnect must stay open, so that a later good snapshot can still be applied.
        EXPECT_TRUE(store().getBoolForKey("isReconnecting", false)) << bad;
    }
}

TEST_F(Restore, RuleModeFriendsRoomAndPrize) {
    seatRoom(4, 0, "HHHH");
    GameUtils::get()->isRejoinInGame = true;
    // Seat kinds 0, 0 and 1 are three seats in play and 2 is an empty one, so the prize is the one
    // for three players at an entry of 2000.
    const MatchSnapshot* snap = restore(R"({"LT":2,"isvF":true,"bValue":2000,"playMode":[0,0,1,2]})");
    ASSERT_NE(snap, nullptr);
    EXPECT_EQ(snap->rule, RuleMode::Arrow);
    EXPECT_EQ(GameUtils::get()->ruleMode, 2);
    EXPECT_TRUE(GameUtils::get()->isPWF);
    EXPECT_FALSE(GameUtils::get()->isRejoinInGame);
    EXPECT_EQ(store().getStringForKey("winAmount", ""), "7500");

    GameUtils::get()->isRejoinInGame = true;
    store().setStringForKey("winAmount", "1400");
    // Without isvF the room counts as a random one: the friends flag goes off, while the rejoin
    // flag and the stored prize are left alone.
    ASSERT_NE(restore(R"({"LT":1})"), nullptr);
    EXPECT_FALSE(GameUtils::get()->isPWF);
    EXPECT_TRUE(GameUtils::get()->isRejoinInGame);
    EXPECT_EQ(store().getStringForKey("winAmount", ""), "1400");
}

// The settings are numbered by server seat plus one, the picture files by local seat. With own
// seat 1, opName3 is server seat 2 and local seat 1, so its file is player1.png.
TEST_F(Restore, ARejoinBringsNamesAndAvatarsToTheirSeats) {
    seatRoom(4, 1, "HHHH");
    store().setBoolForKey("ReJoin", true);
    store().setStringForKey("opName1", "Ann");
    store().setStringForKey("opPic1", "4");
    store().setStringForKey("opName3", "Cy");
    store().setStringForKey("opPic3", "http://pictures/c.png");
    store().setStringForKey("opName4", "Di");
    store().setStringForKey("opPic4", "http://pictures/d.png");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // restore looks for it.
    std::ofstream(dir() / "data" / "player1.png") << "png";
    const MatchSnapshot* snap = restore(R"({"playMode":[0,0,0,0]})");
    ASSERT_NE(snap, nullptr);
    ASSERT_TRUE(snap->faces);
    const auto& faces = *snap->faces;
    EXPECT_EQ(faces[3].name, "Ann");  // server seat 0
    EXPECT_EQ(faces[3].avatar, 4);
    EXPECT_EQ(faces[1].name, "Cy");  // server seat 2, its picture downloaded as player1.png
    EXPECT_EQ(std::filesystem::path(faces[1].picture).filename(), "player1.png");
    EXPECT_EQ(faces[2].name, "Di");  // server seat 3: a link whose picture never came
    EXPECT_EQ(faces[2].picture, "");
    EXPECT_EQ(faces[2].avatar, 1);
    EXPECT_FALSE(store().getBoolForKey("ReJoin", true));

    // The first restore used up the ReJoin setting, so a further snapshot comes without faces.
    EXPECT_FALSE(restore(R"({"playMode":[0,0,0,0]})")->faces);
}

// Here Pos has one number per server seat instead of a list of tokens. With own seat 1 the values
// shift by one: 5 goes to local seat 0, 99 to seat 1, and the -1 of server seat 0 to seat 3.
TEST_F(Restore, SnakesSquaresComeToLocalSeats) {
    showSnakes();
    store().setIntegerForKey("myNo", 1);
    const MatchSnapshot* snap = restore(R"({"Pos":[-1,5,99,-1],"DP":6,"pIDs":["a","b","0","d"]})");
    ASSERT_NE(snap, nullptr);
    EXPECT_EQ(snap->snakes[0], rules::snakes::Square::at(5));
    EXPECT_EQ(snap->snakes[1], rules::snakes::Square::at(99));
    EXPECT_EQ(snap->snakes[2], rules::snakes::Square::offBoard());
    EXPECT_EQ(snap->snakes[3], rules::snakes::Square::offBoard());
    EXPECT_EQ(snap->dice, 6);
    EXPECT_EQ(store().getStringForKey("opID2", ""), "b");
    // The id "0" marks an empty seat and is stored as no id.
    EXPECT_EQ(store().getStringForKey("opID3", ""), "");
    // Squares run from 0 to 99, so 100 refuses the snapshot.
    EXPECT_EQ(restore(R"({"Pos":[100]})"), nullptr);
}

// Even an empty snapshot starts the wait. At sixty frames a second two minutes are 7200 frames:
// after 7140 the flag still stands, after 7260 it is gone.
TEST_F(Restore, ProfilesFillTheWaitingRoomAgainTwoMinutesAfterASnapshot) {
    client().isVsF = true;
    restore("{}");
    frames(119 * 60);
    EXPECT_TRUE(client().isVsF);
    frames(2 * 60);
    EXPECT_FALSE(client().isVsF);
}

TEST_F(Restore, BackInTheWaitingRoom) {
    store().setStringForKey("roomID", "654321");
    store().setBoolForKey("isReconnecting", true);
    store().setBoolForKey("isOnline", false);
    client().vsFReconnect(R"({"pIDs":["id1","id2","0","0","0","0"]})");
    EXPECT_EQ(match().calls, Calls{"waitingRoom 654321"});
    EXPECT_FALSE(store().getBoolForKey("isReconnecting", true));
    EXPECT_TRUE(store().getBoolForKey("isOnline", false));

    match().calls.clear();
    // The scene is still the match here, so this payload is refused for its numeric id alone. The
    // next one is valid and is dropped because the lobby is on screen.
    client().vsFReconnect(R"({"pIDs":[1]})");
    GameUtils::get()->curScene = static_cast<int>(SceneId::LudoLobby);
    client().vsFReconnect(R"({"pIDs":["id1"]})");
    EXPECT_TRUE(match().calls.empty());
}

}  // namespace
