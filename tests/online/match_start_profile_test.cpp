// The start of a match ("GS") and the opponents' profiles ("UI").
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "match_fixture.h"

namespace {

using Calls = std::vector<std::string>;

// The room starts with local seat 1 empty and ends with local seat 2 empty. What carries over is
// the number of players; their seats are laid out again from server seat 0 upwards and then
// rotated by the own seat.
TEST_F(MatchEvents, ThreePlayersSitAtTheSeatsOfServerSeatsZeroToTwo) {
    seatRoom(4, 1, "HEHH");
    client().gameStart("true");
    // Server seats 0, 1, 2 sit at local seats 3, 0, 1; server seat 3 (local 2) stays empty.
    EXPECT_EQ(seatKinds(), "HHEHEE");
    EXPECT_EQ(match().calls, Calls{"start"});
    EXPECT_EQ(match().start.human, (std::array<bool, 6>{true, true, false, true, false, false}));
}

// The payload is compared as text, so neither a 1 nor the quoted word starts the match.
TEST_F(MatchEvents, StartWaitsForTrue) {
    seatRoom(4, 0, "HHHH");
    for (const char* payload : {"false", "1", "", "\"true\""}) client().gameStart(payload);
    EXPECT_TRUE(match().calls.empty());
}

// One row of the prize table. Entry and prize are text because the settings store them as text.
struct PrizeCase {
    int seats;
    // Seat kinds by local seat, as seatRoom reads them. The number of H letters is what the prize
    // follows.
    const char* kinds;
    const char* entry;
    const char* prize;
};

void PrintTo(const PrizeCase& c, std::ostream* os) {
    *os << c.kinds << ", entry " << c.entry << ", prize " << c.prize;
}

class FriendsPrize : public MatchEvents, public ::testing::WithParamInterface<PrizeCase> {};

TEST_P(FriendsPrize, FollowsTheHumanSeats) {
    const PrizeCase& c = GetParam();
    seatRoom(c.seats, 0, c.kinds);
    // The prize is worked out at the start only for a friends room; a random room keeps the amount
    // it already has.
    GameUtils::get()->isPWF = true;
    store().setStringForKey("entryAmount", c.entry);
    client().gameStart("true");
    EXPECT_EQ(store().getStringForKey("winAmount", ""), c.prize);
}

// The rows vary the board, the number of players and the entry. Five players on the six-seat board
// at 500 win 2825, six win 3300. An entry of 750 or one that is not a number leaves the prize at
// 0.
INSTANTIATE_TEST_SUITE_P(
    Table, FriendsPrize,
    ::testing::Values(PrizeCase{4, "HHHH", "2000", "9400"}, PrizeCase{4, "HHHH", "750", "0"},
                      PrizeCase{4, "HHEE", "500", "1400"}, PrizeCase{6, "HHHHHE", "500", "2825"},
                      PrizeCase{6, "HHHHHH", "500", "3300"}, PrizeCase{6, "HHHHHH", "10000", "66000"},
                      PrizeCase{4, "HHHH", "junk", "0"}));

// Four players at 2000 would make 9400 in a friends room, so the unchanged 1400 shows that the
// table was not used.
TEST_F(MatchEvents, ARandomRoomKeepsItsPrize) {
    seatRoom(4, 0, "HHHH");
    store().setStringForKey("winAmount", "1400");
    store().setStringForKey("entryAmount", "2000");
    client().gameStart("true");
    EXPECT_EQ(store().getStringForKey("winAmount", ""), "1400");
}

TEST_F(MatchEvents, StartShowsEachDownloadedPictureAtItsOwnSeat) {
    seatRoom(4, 2, "HHHH");
    // The files are named by local seat. There is one for seat 2 as well, although that player has
    // a built-in avatar, to show that a file left there is not taken for the player's picture.
    for (const char* file : {"player1.png", "player2.png"}) std::ofstream(dir() / "data" / file) << "png";
    store().setStringForKey("opPic4", "http://pictures/4.png");  // server seat 3: local seat 1, file there
    store().setStringForKey("opPic2", "http://pictures/2.png");  // server seat 1: local seat 3, no file
    store().setStringForKey("opPic1", "5");                      // server seat 0: local seat 2, built in
    client().gameStart("true");
    const auto& pictures = match().start.picture;
    EXPECT_EQ(std::filesystem::path(pictures[1]).filename(), "player1.png");
    EXPECT_EQ(pictures[2], "");
    EXPECT_EQ(pictures[3], "");
}

// One avatar value, what the seat must show for it and whether a download follows. On four seats a
// text of three characters counts as a picture to fetch just as a link does; on six seats only the
// link row starts a download.
struct ProfileCase {
    const char* name;
    int seats;
    // Pasted into the JSON text as it stands, so it must not contain a quote or a backslash.
    const char* pic;
    const char* shown;  ///< what the seat shows, "" for no call
    int download;       ///< the seat that the download is for, 100 for none
};

void PrintTo(const ProfileCase& c, std::ostream* os) {
    *os << c.name;
}

class Profiles : public MatchEvents, public ::testing::WithParamInterface<ProfileCase> {};

// The profile is matched by its id: opID1 is server seat 0, which own seat 2 turns into local seat
// 2 of four or 4 of six. The match is called with the local seat.
TEST_P(Profiles, GoToTheSeatOfTheirId) {
    const ProfileCase& c = GetParam();
    seatRoom(c.seats, 2, "HHHH");
    store().setStringForKey("opID1", "u1");
    client().userInformation(std::string(R"({"id":"u1","name":"Ann","country":12,"coin":900,"lvlNo":3,)") +
                             R"("winGame":4,"winRate":50,"pic":")" + c.pic + "\"}");
    EXPECT_EQ(match().calls, c.shown[0] ? Calls{c.shown} : Calls{});
    // 100 is the value from the set-up and means that no download was asked for.
    EXPECT_EQ(client().picPlayerNo, c.download);
    // The settings keep the server numbering, so the name is under 1 whatever the local seat. The
    // avatar text is stored unchanged even when the match shows avatar 1 in its place.
    EXPECT_EQ(store().getStringForKey("opName1", ""), "Ann");
    EXPECT_EQ(store().getStringForKey("opPic1", ""), c.pic);
    EXPECT_EQ(store().getIntegerForKey("opCountry1", -1), 12);
    EXPECT_EQ(store().getIntegerForKey("opwinRate1", -1), 50);
}

// Server seat 0 sits at local seat 2 with "myNo" 2 on four seats, at local seat 4 on six.
INSTANTIATE_TEST_SUITE_P(
    Avatars, Profiles,
    ::testing::Values(ProfileCase{"BuiltIn", 4, "7", "opponent 2 Ann avatar 7", 100},
                      ProfileCase{"UnknownNumber", 4, "55", "opponent 2 Ann avatar 1", 100},
                      ProfileCase{"ThreeCharacters", 4, "123", "opponent 2 Ann avatar kept", 2},
                      ProfileCase{"FileName", 4, "../../x", "opponent 2 Ann avatar kept", 2},
                      ProfileCase{"Link", 4, "http://127.0.0.1:9/a.png", "opponent 2 Ann avatar kept", 2},
                      ProfileCase{"SixSeatsBuiltIn", 6, "7", "opponent 4 Ann avatar kept", 100},
                      ProfileCase{"SixSeatsThreeCharacters", 6, "123", "opponent 4 Ann avatar kept", 100},
                      ProfileCase{"SixSeatsLink", 6, "http://127.0.0.1:9/a.png", "opponent 4 Ann avatar kept",
                                  4}),
    [](const auto& p) { return std::string(p.param.name); });

// A profile is checked completely before anything is stored: the first payload has a usable name,
// but its country of 999 keeps that name out too. The id "0" stands for an empty seat and matches
// no player.
TEST_F(MatchEvents, ABadProfileIsIgnoredWhole) {
    store().setStringForKey("opID1", "u1");
    for (const char* bad : {R"({"id":"u1","name":"A","country":999})", R"({"id":"u1","name":7})",
                            R"({"id":"u1","winRate":101})", "[1]", R"({"id":"0","name":"Nobody"})"}) {
        client().userInformation(bad);
        EXPECT_TRUE(match().calls.empty()) << bad;
        EXPECT_EQ(store().getStringForKey("opName1", ""), "") << bad;
    }
}

// The lobby gets no call, but the download is still prepared. opID3 is server seat 2, and with own
// seat 1 that is local seat (2 - 1 + 4) % 4 = 1.
TEST_F(MatchEvents, AProfileOutsideAMatchIsStoredOnly) {
    GameUtils::get()->curScene = static_cast<int>(SceneId::LudoLobby);
    store().setIntegerForKey("myNo", 1);
    store().setStringForKey("opID3", "u3");
    client().userInformation(R"({"id":"u3","name":"Cy","pic":"http://127.0.0.1:9/c.png"})");
    EXPECT_TRUE(match().calls.empty());
    EXPECT_EQ(store().getStringForKey("opName3", ""), "Cy");
    EXPECT_EQ(client().picPlayerNo, 1);
}

TEST_F(MatchEvents, FriendsWaitingRoomSeatsEachJoinerOnce) {
    GameUtils::get()->isPWF = true;
    // The id doubles as the name, so the expected calls show directly who took which slot.
    const auto joins = [](const char* id, const char* pic) {
        client().userInformation(std::string(R"({"id":")") + id + R"(","name":")" + id + R"(","pic":")" +
                                 pic + "\"}");
    };
    joins("u1", "3");
    joins("u1", "3");
    joins("player-7", "3");  // the own profile
    // A link shows avatar 1 at first, and picSlotNo remembers where the downloaded picture
    // belongs.
    joins("u2", "http://127.0.0.1:9/b.png");
    EXPECT_EQ(client().picSlotNo, 1) << "the picture of the player just seated goes to that slot";
    joins("u1", "http://127.0.0.1:9/a.png");
    EXPECT_EQ(client().picSlotNo, 100) << "a seated player's new picture is not the last joiner's";
    joins("u3", "99");
    // The three slots are taken by u1, u2 and u3, so a fourth joiner causes no call.
    joins("u4", "2");
    EXPECT_EQ(match().calls, (Calls{"slot 0 u1 avatar 3", "slot 1 u2 avatar 1", "slot 2 u3 avatar 1"}));

    match().calls.clear();
    // The slots are emptied so that u5 would have room. Its silence then comes from isVsF and not
    // from a full room.
    match().slotIds = {};
    client().isVsF = true;  // the room's match already runs
    joins("u5", "2");
    EXPECT_TRUE(match().calls.empty());
}

}  // namespace
