// The match-play events, each driven with the raw payload text against the match on screen.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "match_fixture.h"

namespace {

using Handler = void (SocketUtils::*)(const std::string&);

// One row holds a handler, the seating, the raw payload and the full list of calls the match must
// record. The handler is a pointer to member, so a single test body can drive every row.
struct Case {
    const char* name;
    Handler handler;
    int seats;
    // The own server seat. Local seats are counted from it as (server - own + seats) % seats: with
    // own seat 2 on four seats, server seat 0 becomes local seat 2 and server seat 2 becomes local
    // seat 0.
    int own;
    const char* payload;
    // Compared whole and in order. An empty list means that the match must not be touched at all.
    std::vector<std::string> calls;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in a
// failure, where it would otherwise dump the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class PlayEvents : public MatchEvents, public ::testing::WithParamInterface<Case> {};

// Calls the handler directly on the client, with no connection involved, so a row tests the
// parsing, the range checks and the seat rotation alone.
TEST_P(PlayEvents, CallsTheMatchWithLocalSeats) {
    const Case& c = GetParam();
    // Every seat is human, so a row without calls is explained by its payload or its seat numbers
    // and not by an empty seat.
    seatRoom(c.seats, c.own, "HHHHHH");
    // Local seat 0 is the own seat. The movable-token rows depend on this, because on another
    // seat's turn the handler records no movable tokens.
    match().turnSeat = rules::LocalSeat{0};
    (client().*c.handler)(c.payload);
    EXPECT_EQ(match().calls, c.calls);
}

// Seats in the expected calls are local: server seat 0 with own seat 5 of six gives (0 - 5 + 6) %
// 6 = 1. The digits after "movable" have token 0 at the right, so n0 and n2 give 0101, and a flag
// of 2 does not count. For playerWin a true Result outranks isLeave, which outranks a plain
// finish. Places are checked against the board: 5 fits six seats, 4 is refused on four. RoomDelete
// compares the exact text, so a trailing space is enough to refuse it.
const Case kCases[] = {
    {"RollPlays", &SocketUtils::dicePoint, 4, 0, "4", {"ringReset", "roll 4"}},
    {"RollAsDecimalText", &SocketUtils::dicePoint, 4, 0, "\"6\"", {"ringReset", "roll 6"}},
    {"RollOfSevenIgnored", &SocketUtils::dicePoint, 4, 0, "7", {}},
    {"RollOfZeroIgnored", &SocketUtils::dicePoint, 4, 0, "0", {}},
    {"RollNotANumberIgnored", &SocketUtils::dicePoint, 4, 0, "{\"d\":3}", {}},
    {"OwnTurnEnablesDice", &SocketUtils::setCurPlayerTurn, 4, 2, "2", {"dice on", "ringReset", "turn 0"}},
    {"OtherTurnFourSeats", &SocketUtils::setCurPlayerTurn, 4, 2, "0", {"ringReset", "turn 2"}},
    {"OtherTurnSixSeats", &SocketUtils::setCurPlayerTurn, 6, 5, "0", {"ringReset", "turn 1"}},
    {"TurnOfFiveSeatBoard", &SocketUtils::setCurPlayerTurn, 5, 3, "1", {"ringReset", "turn 3"}},
    {"TurnOutsideRoomIgnored", &SocketUtils::setCurPlayerTurn, 4, 0, "4", {}},
    {"NegativeTurnIgnored", &SocketUtils::setCurPlayerTurn, 4, 0, "-1", {}},
    {"TurnAsFloatIgnored", &SocketUtils::setCurPlayerTurn, 4, 0, "1.5", {}},
    {"MovableTokens",
     &SocketUtils::checkCoinMovePosibleRunAction,
     4,
     0,
     R"({"n0":1,"n1":0,"n2":1})",
     {"movable 0101", "ringStart"}},
    {"MovableFlagTwoIsNotMovable",
     &SocketUtils::checkCoinMovePosibleRunAction,
     4,
     0,
     R"({"n3":2,"n1":1})",
     {"movable 0010", "ringStart"}},
    {"MovableWrongTypeIgnored", &SocketUtils::checkCoinMovePosibleRunAction, 4, 0, R"({"n0":"1"})", {}},
    {"MoveRotated", &SocketUtils::serverCoinTouch, 4, 1, R"({"pNo":0,"pCNo":3})", {"move 3 3", "ringReset"}},
    {"MoveSixSeats", &SocketUtils::serverCoinTouch, 6, 4, R"({"pNo":1,"pCNo":0})", {"move 3 0", "ringReset"}},
    {"MoveTokenFourIgnored", &SocketUtils::serverCoinTouch, 4, 0, R"({"pNo":0,"pCNo":4})", {}},
    {"MoveSeatOffBoardIgnored", &SocketUtils::serverCoinTouch, 4, 0, R"({"pNo":5,"pCNo":0})", {}},
    {"MoveNotJsonIgnored", &SocketUtils::serverCoinTouch, 4, 0, R"({"pNo":0,)", {}},
    {"Finish",
     &SocketUtils::playerWin,
     4,
     1,
     R"({"pNo":1,"pwNo":0,"Result":false,"isLeave":false})",
     {"win 0 place 0"}},
    {"Leave", &SocketUtils::playerWin, 4, 1, R"({"pNo":3,"pwNo":2,"isLeave":true})", {"leave 2 place 2"}},
    {"Decided",
     &SocketUtils::playerWin,
     4,
     1,
     R"({"pNo":0,"pwNo":3,"Result":true,"isLeave":true})",
     {"result 3 place 3"}},
    {"PlaceOffBoardIgnored", &SocketUtils::playerWin, 4, 0, R"({"pNo":0,"pwNo":4})", {}},
    {"PlaceOfSixSeatBoard", &SocketUtils::playerWin, 6, 0, R"({"pNo":5,"pwNo":5})", {"win 5 place 5"}},
    {"ResultAsTextIgnored", &SocketUtils::playerWin, 4, 0, R"({"pNo":0,"pwNo":0,"Result":"true"})", {}},
    {"Dismissed", &SocketUtils::RoomDelete, 4, 0, "true", {"dismissed"}},
    {"DismissedOnlyByTrue", &SocketUtils::RoomDelete, 4, 0, "true ", {}},
    {"AutoForOwnSeat", &SocketUtils::setAutoPlayer, 4, 2, "2", {"auto"}},
    {"AutoForOtherSeat", &SocketUtils::setAutoPlayer, 4, 2, "1", {}},
    {"AutoSeatOutOfRangeIgnored", &SocketUtils::setAutoPlayer, 4, 2, "9", {}},
    {"ChatText",
     &SocketUtils::reciveMsg,
     4,
     1,
     R"({"msg":"hi","name":"Ann","pNo":0,"emoji":0})",
     {"chat 3 Ann: hi"}},
    {"ChatFromOwnSeat",
     &SocketUtils::reciveMsg,
     6,
     4,
     R"({"msg":"yo","name":"Me","pNo":4,"emoji":0})",
     {"chat 0 Me: yo"}},
    {"ChatPicture",
     &SocketUtils::reciveMsg,
     4,
     1,
     R"({"msg":"red_6.png","name":"Bo","pNo":2,"emoji":1})",
     {"chat 1 Bo: [red_6.png]"}},
    {"ChatUnknownPictureIgnored",
     &SocketUtils::reciveMsg,
     4,
     0,
     R"({"msg":"../x.png","name":"B","pNo":1,"emoji":1})",
     {}},
    {"ChatWithoutNameIgnored", &SocketUtils::reciveMsg, 4, 0, R"({"msg":"hi","pNo":1,"emoji":0})", {}},
    {"ChatSeatOffBoardIgnored",
     &SocketUtils::reciveMsg,
     4,
     0,
     R"({"msg":"hi","name":"A","pNo":4,"emoji":0})",
     {}},
};

// The row name becomes the test name, so it has to be unique in the table and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Payloads, PlayEvents, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(MatchEvents, RoomNameStoresTheSeatAndLaysOutTheSeats) {
    client().roomName(R"({"rID":"r-77","myNo":3})");
    EXPECT_EQ(match().calls, (std::vector<std::string>{"createPlayer"}));
    EXPECT_EQ(store().getIntegerForKey("myNo", -1), 3);
    EXPECT_EQ(store().getStringForKey("roomID", ""), "r-77");

    // The second pass starts from an empty record and a friends room, where the code has to be
    // shown before the players are created.
    match().calls.clear();
    GameUtils::get()->isPWF = true;
    client().roomName(R"({"rID":"123456","myNo":0})");
    EXPECT_EQ(match().calls, (std::vector<std::string>{"roomCode 123456", "createPlayer"}));
}

// The four payloads have a seat beyond a four-seat board, no room id, a seat given as text, and no
// object at all. The stored seat must keep the 0 from the set-up, since the other handlers rotate
// by it.
TEST_F(MatchEvents, RoomNameWithASeatOffTheBoardIsIgnored) {
    for (const char* bad :
         {R"({"rID":"r","myNo":4})", R"({"myNo":1})", R"({"rID":"r","myNo":"1"})", "true"}) {
        client().roomName(bad);
        EXPECT_TRUE(match().calls.empty()) << bad;
        EXPECT_EQ(store().getIntegerForKey("myNo", -1), 0) << bad;
    }
}

TEST_F(MatchEvents, MovableTokensAreOfferedOnlyOnTheOwnTurn) {
    // With the turn at local seat 2 the ring still starts for that player, but the tokens are not
    // offered.
    match().turnSeat = rules::LocalSeat{2};
    client().checkCoinMovePosibleRunAction(R"({"n0":1})");
    EXPECT_EQ(match().calls, (std::vector<std::string>{"ringStart"}));
}

TEST_F(MatchEvents, NothingReachesAMatchThatIsNotOnScreenOrOffline) {
    // These payloads are valid and would each reach a Ludo match on screen, so silence can come
    // only from the scene or the connection setting.
    const auto tryAll = [] {
        client().dicePoint("3");
        client().setCurPlayerTurn("0");
        client().playerWin(R"({"pNo":0,"pwNo":0})");
        client().reciveMsg(R"({"msg":"hi","name":"A","pNo":1,"emoji":0})");
    };
    GameUtils::get()->curScene = static_cast<int>(SceneId::LudoLobby);
    tryAll();
    // The match that registered last is a Ludo match, the screen shows Snakes & Ladders.
    GameUtils::get()->curScene = static_cast<int>(SceneId::SNLMatch);
    tryAll();
    EXPECT_TRUE(match().calls.empty());

    GameUtils::get()->curScene = static_cast<int>(SceneId::LudoMatch);
    store().setBoolForKey("isOnline", false);
    tryAll();
    // Chat needs no connection: only the message reaches the match.
    EXPECT_EQ(match().calls, (std::vector<std::string>{"chat 1 A: hi"}));
}

TEST_F(MatchEvents, LudoOnlyEventsDoNotReachTheSnakesMatch) {
    showSnakes();
    // With own seat 1 the move and the auto-play event below both name the own seat, so they are
    // dropped because of the board shown and not because of the seat. The turn event is shared by
    // both games: server seat 0 becomes (0 - 1 + 4) % 4 = 3.
    store().setIntegerForKey("myNo", 1);
    client().checkCoinMovePosibleRunAction(R"({"n0":1})");
    client().serverCoinTouch(R"({"pNo":1,"pCNo":0})");
    client().setAutoPlayer("1");
    EXPECT_TRUE(match().calls.empty());
    client().setCurPlayerTurn("0");
    EXPECT_EQ(match().calls, (std::vector<std::string>{"ringReset", "turn 3"}));
}

TEST_F(MatchEvents, AnEventBeforeAnyMatchExistsDoesNothing) {
    // The fixture and the scene each hold a reference, so both must let go before the match is
    // destroyed and MatchView::current becomes null.
    match_.reset();
    scene_->removeAllChildren();
    ASSERT_EQ(MatchView::current, nullptr);
    client().roomName(R"({"rID":"r","myNo":1})");
    client().gameStart("true");
    client().setCurPlayerTurn("1");
    client().userInformation(R"({"id":"u","name":"N","pic":"3"})");
    client().gameInformation(R"({"DP":3})");
    // The roomName payload carries seat 1, so the 0 from the set-up shows that it was not even
    // stored.
    EXPECT_EQ(store().getIntegerForKey("myNo", -1), 0);
}

// This fixture never connects the client, so both events must leave the match and the scene as
// they are, even with isOnline set to true.
TEST_F(MatchEvents, WithoutAConnectionTheConnectedEventsDoNothing) {
    showSnakes();
    client().SNLCoinMove("true");
    client().gameIsFinish("true");
    EXPECT_TRUE(match().calls.empty());
    EXPECT_EQ(GameUtils::get()->curScene, static_cast<int>(SceneId::SNLMatch));
}

}  // namespace

TEST_F(MatchEvents, AMatchOnThisDeviceHearsNothingOfARoom) {
    // Valid payloads for the room events. The seats, ids and flags prepared in the loop are chosen
    // so that an online match would act on them.
    const std::pair<const char*, Handler> events[] = {
        {R"({"rID":"123456","myNo":1})", &SocketUtils::roomName},
        {"true", &SocketUtils::gameStart},
        {"3", &SocketUtils::dicePoint},
        {"1", &SocketUtils::setCurPlayerTurn},
        {R"({"n0":1})", &SocketUtils::checkCoinMovePosibleRunAction},
        {R"({"pNo":1,"pCNo":0})", &SocketUtils::serverCoinTouch},
        {R"({"pNo":0,"pwNo":0,"Result":true})", &SocketUtils::playerWin},
        {R"({"pNo":1,"pwNo":3,"isLeave":true})", &SocketUtils::playerWin},
        {R"({"id":"op-2","name":"Bo","pic":"4"})", &SocketUtils::userInformation},
        {R"({"DP":3,"playMode":[0,0,0,0]})", &SocketUtils::gameInformation},
        {R"({"playMode":[0,0,2,2]})", &SocketUtils::vsFGameStart},
        {R"({"pIDs":["op-2","0","0","0","0","0"]})", &SocketUtils::vsFReconnect},
        {"true", &SocketUtils::RoomDelete},
        {R"({"id":"op-2","BS":true})", &SocketUtils::thisPlayerLeaveGame},
        {R"({"msg":"hi","name":"Bo","pNo":1,"emoji":0})", &SocketUtils::reciveMsg},
        {"0", &SocketUtils::setAutoPlayer},
    };
    for (const GameMode mode : {GameMode::VsComputer, GameMode::LocalMultiplayer}) {
        for (const bool snakes : {false, true}) {
            SCOPED_TRACE(fmt::format("mode {}, {}", static_cast<int>(mode), snakes ? "snakes" : "ludo"));
            match().mode = mode;
            match().calls.clear();
            if (snakes) showSnakes();
            seatRoom(4, 0, "HCCC");
            // This id lets the profile and the leave event find a seat, the reconnect flag would
            // let a snapshot be applied, and the friends flag would bring in the room code and a
            // new prize. Without them some events would be ignored for another reason and prove
            // nothing.
            store().setStringForKey("opID2", "op-2");
            store().setBoolForKey("isReconnecting", true);
            GameUtils::get()->isPWF = true;
            for (const auto& [payload, handler] : events) (client().*handler)(payload);
            // The streamed text is evaluated only when the check fails, and then the list has a
            // first entry.
            EXPECT_TRUE(match().calls.empty()) << match().calls.front();
            // Several payloads carry other seat kinds, such as four humans in gameInformation, so
            // a changed letter here would mean that a room event had overwritten the local
            // seating.
            EXPECT_EQ(seatKinds(), "HCCCEE") << "the seats stay the match's own";
            EXPECT_EQ(store().getIntegerForKey("myNo", -1), 0);
            EXPECT_EQ(store().getStringForKey("winAmount", ""), "0");
        }
    }
}
