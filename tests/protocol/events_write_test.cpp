/*
 * Checks the write overloads for events and game snapshots, first against exact text and then by
 * reading the result back. The exact rows fix the form on the wire, including member order, while
 * the round trips show that writer and reader agree on every field compared by ==. A round trip
 * alone would miss an error that both sides share, so the two kinds of test complement each other.
 * Snapshots need a SnapshotTable as well, passed to the writer and the reader alike.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/events.h"
#include "protocol/snapshot.h"

using namespace protocol;
using rules::ServerSeat;
using rules::TokenIndex;
using rules::ludo::TokenPos;

namespace {

TEST(EventWriters, WriteTheFormsTheClientReads) {
    // Plain string comparison makes member order and number form part of the contract. All four n
    // members are written, the zeros too, and the entry 2000 goes out as the text "2000". An emoji
    // flag of 1 stands for a set picture, and the quote in the name A"b comes out escaped.
    const std::vector<std::pair<std::string, std::string>> rows{
        {write(GameStart{}), "true"},
        {write(DicePoint{6}), "6"},
        {write(CurrentPlayer{ServerSeat{3}}), "3"},
        {write(RoomCheck{RoomCheck::Answer::LudoRunning}), "true"},
        {write(RoomCheck{RoomCheck::Answer::Gone}), "false"},
        {write(RoomName{"123456", ServerSeat{2}}), R"({"rID":"123456","myNo":2})"},
        {write(MovableCoins{rules::ludo::TokenMask{0b0101}}), R"({"n0":1,"n1":0,"n2":1,"n3":0})"},
        {write(PlayerWin{ServerSeat{1}, 2, true, false}),
         R"({"pNo":1,"pwNo":2,"Result":true,"isLeave":false})"},
        {write(JoinAnswer{1, "", 4, 2000, RuleMode::Quick}),
         R"({"join":1,"msg":"","RS":4,"BV":"2000","LT":1})"},
        {write(LeaderBoard{}), "{}"},
        {write(ReceiveMessage{"emj_2.png", "A\"b", ServerSeat{0}, ChatPicture{ChatPicture::Kind::Emoji, 2}}),
         R"({"msg":"emj_2.png","name":"A\"b","pNo":0,"emoji":1})"},
    };
    for (const auto& [written, expected] : rows) EXPECT_EQ(written, expected);
}

template <class T, class Read>
void expectRoundTrip(const T& event, Read read) {
    // Puts the event's name in failure messages, since many types pass through this one template.
    SCOPED_TRACE(std::string(T::kEvent));
    const auto back = read(write(event));
    // Stops before the dereference below when the reader refused. ASSERT leaves only this helper,
    // so the calling test goes on with its next event.
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_TRUE(*back == event);
}

TEST(EventWriters, WhatIsWrittenReadsBack) {
    // The bytes are a two-byte UTF-8 letter, a quote, q, a backslash and a line feed: three
    // characters JSON must escape and one that must pass through unharmed.
    const std::string awkward = "\xC3\x9C\"q\\\n";
    OtherPlayers players;
    players.ids = {"a", awkward, "0", "0", "e", "f"};
    FriendGameStart start;
    // Empty seats lie between taken ones, so a writer that closed the gaps would change the
    // result.
    start.playMode = {SeatType::Human, SeatType::CPU,   SeatType::Empty,
                      SeatType::Human, SeatType::Empty, SeatType::Empty};
    FriendRoomBack back;
    back.pIDs = {"x", "0", "y", "0", "0", "z"};
    expectRoundTrip(RoomName{awkward, ServerSeat{5}}, readRoomName);
    expectRoundTrip(players, readOtherPlayers);
    expectRoundTrip(DicePoint{1}, readDicePoint);
    expectRoundTrip(CurrentPlayer{ServerSeat{0}}, readCurrentPlayer);
    expectRoundTrip(SetAuto{ServerSeat{4}}, readSetAuto);
    expectRoundTrip(MovableCoins{rules::ludo::TokenMask{0b1010}}, readMovableCoins);
    expectRoundTrip(CoinMove{ServerSeat{2}, TokenIndex{3}}, readCoinMove);
    expectRoundTrip(PlayerWin{ServerSeat{5}, 5, false, true}, readPlayerWin);
    // Country 192, level 101 and win rate 100 are the highest values the reader accepts, and the
    // coin count is negative.
    expectRoundTrip(UserInfo{"u", awkward, {"https://x"}, 192, 101, 7, 100, -30}, readUserInfo);
    for (auto answer :
         {RoomCheck::Answer::LudoWaiting, RoomCheck::Answer::SnakesWaiting, RoomCheck::Answer::LudoRunning,
          RoomCheck::Answer::SnakesRunning, RoomCheck::Answer::Gone}) {
        expectRoundTrip(RoomCheck{answer}, readRoomCheck);
    }
    // The numbers 1 to 15 differ from field to field, so two swapped members can't go unnoticed.
    expectRoundTrip(MyInfo{"u", awkward, {"3"}, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                    readMyInfo);
    expectRoundTrip(JoinAnswer{1, awkward, 6, 1000000, RuleMode::Arrow}, readJoinAnswer);
    expectRoundTrip(JoinAnswer{0, "Room is full", 0, 0, RuleMode::Classic}, readJoinAnswer);
    expectRoundTrip(start, readFriendGameStart);
    expectRoundTrip(back, readFriendRoomBack);
    expectRoundTrip(WinCoinUpdate{950, 1, 2, 3, 4}, readWinCoinUpdate);
    expectRoundTrip(LatestVersion{1.22f}, readLatestVersion);
    expectRoundTrip(PlayerLeft{awkward, true}, readPlayerLeft);
    expectRoundTrip(LeaderBoard{std::vector<LeaderBoard::Row>{{awkward, 12}, {"", 0}}}, readLeaderBoard);
    expectRoundTrip(LeaderBoard{std::vector<LeaderBoard::Row>{}}, readLeaderBoard);
    // The picture must agree with the message name, because the reader derives it again from
    // "red_4.png".
    expectRoundTrip(
        ReceiveMessage{"red_4.png", "n", ServerSeat{3}, ChatPicture{ChatPicture::Kind::DiceFace, 4}},
        readReceiveMessage);
    expectRoundTrip(ReceiveMessage{awkward, "n", ServerSeat{3}, std::nullopt}, readReceiveMessage);
}

TEST(EventWriters, SnapshotsReadBack) {
    GameInfo ludo;
    // The flag arrays are marked at different seats, IPW at 1, IPKAO at 2 and isPLeave at 3, so
    // mixing them up breaks the comparison.
    ludo.IPW = {false, true, false, false, false, false};
    ludo.WKN[0] = ServerSeat{4};
    // The first and the last seat together use four kinds of token position: yard, ring, column
    // and home. The lists of the other seats stay empty and must come back empty.
    ludo.ludoPos[0].push_back(TokenPos::yard());
    ludo.ludoPos[0].push_back(TokenPos::ring(77));
    ludo.ludoPos[5].push_back(TokenPos::column(2));
    ludo.ludoPos[5].push_back(TokenPos::home());
    ludo.rSize = 5;
    ludo.bValue = 10000;
    ludo.DP = 4;
    ludo.pIDs = {"a", "b", "c", "d", "e", "f"};
    ludo.isvF = true;
    ludo.isPLeave[3] = true;
    ludo.playMode = {SeatType::Human, SeatType::Human, SeatType::CPU,
                     SeatType::Human, SeatType::Human, SeatType::Human};
    ludo.LT = RuleMode::Arrow;
    ludo.IPKAO[2] = true;
    const SnapshotTable six{Game::Ludo, 6};
    const auto ludoBack = readGameInfo(write(ludo, six), six);
    ASSERT_TRUE(ludoBack.ok()) << ludoBack.error();
    EXPECT_TRUE(*ludoBack == ludo);

    GameInfo snakes;
    // Covers a token off the board, the squares 0, 99 and 41, and two entries with no position.
    // The four positions match the table size of 4 below, though only two seats have players.
    snakes.snakesPos = {rules::snakes::Square::offBoard(),
                        rules::snakes::Square::at(0),
                        rules::snakes::Square::at(99),
                        rules::snakes::Square::at(41),
                        std::nullopt,
                        std::nullopt};
    snakes.pIDs = {"a", "b", "0", "0", "0", "0"};
    snakes.playMode = {SeatType::Human, SeatType::Human, SeatType::Empty,
                       SeatType::Empty, SeatType::Empty, SeatType::Empty};
    const SnapshotTable four{Game::Snakes, 4};
    // The same table goes to both calls, so the payload is read for the game and size it was
    // written for.
    const auto snakesBack = readGameInfo(write(snakes, four), four);
    ASSERT_TRUE(snakesBack.ok()) << snakesBack.error();
    EXPECT_TRUE(*snakesBack == snakes);
}

}  // namespace
