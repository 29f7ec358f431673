/*
 * Checks that the readers for server events turn payload text into typed events, or refuse the
 * whole payload. Two tests feed many readers through lambdas that keep only ok(), so readers with
 * different result types fit in one table. The others hand rows of text and expected value to
 * expectReads, where an empty optional means refusal. A refusal must also carry a non-empty error
 * text. No state passes between the tests, so a new case is usually just one more row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "protocol/events.h"
#include "read_table.h"

using namespace protocol;
using rules::ServerSeat;
using rules::TokenIndex;
using rules::ludo::TokenMask;

namespace {

TEST(EventReaders, RefuseSpoiledPayloadsWhole) {
    // The good payload must be a non-empty JSON object: spoiled and deepestAllowed cut off its
    // first character and put an extra member "x" in front of the rest. Readers of bare values
    // therefore can't join this table.
    const std::vector<std::tuple<std::function<bool(std::string_view)>, std::string>> readers{
        {[](auto t) { return readRoomName(t).ok(); }, R"({"rID":"123456","myNo":2})"},
        {[](auto t) { return readOtherPlayers(t).ok(); },
         R"({"p1":"a","p2":"b","p3":"0","p4":"0","p5":"0","p6":"0"})"},
        {[](auto t) { return readMovableCoins(t).ok(); }, R"({"n0":1,"n1":0,"n2":1,"n3":0})"},
        {[](auto t) { return readCoinMove(t).ok(); }, R"({"pNo":1,"pCNo":2})"},
        {[](auto t) { return readPlayerWin(t).ok(); },
         R"({"pNo":1,"pwNo":0,"Result":false,"isLeave":false})"},
        {[](auto t) { return readUserInfo(t).ok(); },
         R"({"id":"u2","name":"Bo","pic":"7","country":4,"lvlNo":3,"winGame":2,"winRate":50,"coin":900})"},
        {[](auto t) { return readMyInfo(t).ok(); }, R"({"id":"u1","name":"Ann","pic":"3","coin":10000})"},
        {[](auto t) { return readJoinAnswer(t).ok(); }, R"({"join":1,"msg":"","RS":4,"BV":"2000","LT":1})"},
        {[](auto t) { return readFriendGameStart(t).ok(); }, R"({"playMode":[0,0,2,2]})"},
        {[](auto t) { return readFriendRoomBack(t).ok(); }, R"({"pIDs":["a","b","0","0","0","0"]})"},
        {[](auto t) { return readWinCoinUpdate(t).ok(); }, R"({"coin":950,"vsOMP":1})"},
        {[](auto t) { return readLatestVersion(t).ok(); }, R"({"version":1.22})"},
        {[](auto t) { return readPlayerLeft(t).ok(); }, R"({"id":"u3","BS":true})"},
        {[](auto t) { return readLeaderBoard(t).ok(); }, R"({"data":[{"PlayerName":"A","wGame":12}]})"},
        {[](auto t) { return readReceiveMessage(t).ok(); }, R"({"msg":"hi","name":"Bo","pNo":1,"emoji":0})"},
    };
    for (const auto& [read, good] : readers) {
        SCOPED_TRACE(good);
        // Proves the base text is accepted first; otherwise the refusals below could come from a
        // mistake in the row itself.
        EXPECT_TRUE(read(good));
        // The object counts as one level and the ignored member adds kMaxDepth - 1 arrays, so this
        // sits exactly on the limit. The spoiled list holds the same shape one level deeper, which
        // pins the limit from both sides.
        EXPECT_TRUE(read(deepestAllowed(good, kMaxDepth)));
        for (const std::string& bad : spoiled(good, kMaxDepth, kMaxPayloadBytes)) {
            // Only the first 80 bytes are printed because one spoiled payload holds a string of
            // kMaxPayloadBytes letters.
            EXPECT_FALSE(read(bad)) << bad.substr(0, 80);
        }
    }
}

TEST(EventReaders, TrueMeansExactlyTrue) {
    // These five events carry no data beyond the word itself, so the text is compared as it stands
    // and not parsed as JSON. That is why blanks around it are refused here, while readDicePoint
    // accepts " 5 ".
    const std::vector<std::function<bool(std::string_view)>> readers{
        [](auto t) { return readServerConfirm(t).ok(); }, [](auto t) { return readGameStart(t).ok(); },
        [](auto t) { return readRoomDeleted(t).ok(); },   [](auto t) { return readSnakesMove(t).ok(); },
        [](auto t) { return readGameFinish(t).ok(); },
    };
    for (const auto& read : readers) {
        EXPECT_TRUE(read("true"));
        for (const char* bad : {"false", "True", "true ", " true", "\"true\"", "1", "", "{}"}) {
            EXPECT_FALSE(read(bad)) << bad;
        }
    }
}

TEST(EventReaders, BareNumbers) {
    // The type is named because T can't be deduced from a braced list. A die shows 1 to 6, as a
    // bare number or as quoted digits, so "\"4\"" reads as 4. A fraction is refused even when it
    // is whole, as in 5.0, and 99999999999 is refused because it doesn't fit a 32-bit int.
    expectReads<DicePoint>(readDicePoint, {
                                              {"1", DicePoint{1}},
                                              {"6", DicePoint{6}},
                                              {" 5 ", DicePoint{5}},
                                              {"\"4\"", DicePoint{4}},
                                              {"0", std::nullopt},
                                              {"7", std::nullopt},
                                              {"5.0", std::nullopt},
                                              {"\"5a\"", std::nullopt},
                                              {"true", std::nullopt},
                                              {"[5]", std::nullopt},
                                              {"99999999999", std::nullopt},
                                              {"", std::nullopt},
                                          });
    // Seats count from 0, so 5 is the last of six and 6 is already out of range. Quoted digits are
    // taken here too.
    expectReads<CurrentPlayer>(readCurrentPlayer, {
                                                      {"0", CurrentPlayer{ServerSeat{0}}},
                                                      {"5", CurrentPlayer{ServerSeat{5}}},
                                                      {"\"3\"", CurrentPlayer{ServerSeat{3}}},
                                                      {"6", std::nullopt},
                                                      {"-1", std::nullopt},
                                                      {"x", std::nullopt},
                                                  });
    expectReads<SetAuto>(readSetAuto,
                         {{"2", SetAuto{ServerSeat{2}}}, {"6", std::nullopt}, {"{}", std::nullopt}});
}

TEST(EventReaders, RoomAndOpponents) {
    // A missing myNo means seat 0, but one that is present must be a whole number from 0 to 5: 6,
    // -1, 2.5 and the text "2" all refuse the payload. The room id has no default and must be
    // text. Members the reader doesn't know, such as "other", are skipped.
    expectReads<RoomName>(readRoomName,
                          {
                              {R"({"rID":"123456","myNo":2})", RoomName{"123456", ServerSeat{2}}},
                              {R"({"rID":"5f1c","myNo":5,"other":[1]})", RoomName{"5f1c", ServerSeat{5}}},
                              {R"({"rID":"r"})", RoomName{"r", ServerSeat{0}}},
                              {R"({"rID":"r","myNo":6})", std::nullopt},
                              {R"({"rID":"r","myNo":-1})", std::nullopt},
                              {R"({"rID":"r","myNo":"2"})", std::nullopt},
                              {R"({"rID":"r","myNo":2.5})", std::nullopt},
                              {R"({"rID":123456,"myNo":2})", std::nullopt},
                              {R"({"myNo":2})", std::nullopt},
                          });
    OtherPlayers six;
    six.ids = {"a", "b", "0", "0", "0", "0"};
    // All six members are needed, since leaving out p6 refuses the payload. The id "0" is ordinary
    // text here, and the number 0 in its place is refused.
    expectReads<OtherPlayers>(readOtherPlayers,
                              {
                                  {R"({"p1":"a","p2":"b","p3":"0","p4":"0","p5":"0","p6":"0"})", six},
                                  {R"({"p1":"a","p2":"b","p3":"0","p4":"0","p5":"0"})", std::nullopt},
                                  {R"({"p1":"a","p2":"b","p3":0,"p4":"0","p5":"0","p6":"0"})", std::nullopt},
                              });
}

TEST(EventReaders, TurnEvents) {
    // Member n0 sets bit 0, n1 bit 1 and so on, and only the value 1 sets a bit. So n0 and n2 at 1
    // give 0b0101, while 2 and -1 are read without error but leave their bits clear, and n3 alone
    // gives 0b1000. Values that aren't numbers refuse the payload.
    expectReads<MovableCoins>(readMovableCoins,
                              {
                                  {R"({"n0":1,"n1":0,"n2":1})", MovableCoins{TokenMask{0b0101}}},
                                  {R"({"n0":2,"n1":-1,"n3":1})", MovableCoins{TokenMask{0b1000}}},
                                  {R"({})", MovableCoins{}},
                                  {R"({"n0":"1"})", std::nullopt},
                                  {R"({"n0":true})", std::nullopt},
                              });
    // Missing members read as 0, so an empty object is a move of token 0 by seat 0. Tokens run
    // from 0 to 3 and seats from 0 to 5.
    expectReads<CoinMove>(readCoinMove, {
                                            {R"({"pNo":1,"pCNo":3})", CoinMove{ServerSeat{1}, TokenIndex{3}}},
                                            {R"({})", CoinMove{ServerSeat{0}, TokenIndex{0}}},
                                            {R"({"pNo":1,"pCNo":4})", std::nullopt},
                                            {R"({"pNo":1,"pCNo":-1})", std::nullopt},
                                            {R"({"pNo":6,"pCNo":0})", std::nullopt},
                                        });
    // Missing flags read as false, but a flag that is present must be a JSON boolean, so the
    // number 1 is refused. The range of pwNo is 0 to 5.
    expectReads<PlayerWin>(
        readPlayerWin,
        {
            {R"({"pNo":2,"pwNo":0,"Result":true,"isLeave":false})", PlayerWin{ServerSeat{2}, 0, true, false}},
            {R"({"pNo":3,"pwNo":5,"isLeave":true})", PlayerWin{ServerSeat{3}, 5, false, true}},
            {R"({"pNo":1,"pwNo":6})", std::nullopt},
            {R"({"pNo":1,"pwNo":-1})", std::nullopt},
            {R"({"pNo":1,"pwNo":0,"Result":1})", std::nullopt},
        });
}

TEST(EventReaders, Profiles) {
    // Any member may be missing, but each limit still holds for those present: 192 is the last
    // country and 100 the highest win rate, so 193 and 101 are refused. The coin count may be
    // negative, as -4 shows, while winGame may not.
    expectReads<UserInfo>(
        readUserInfo,
        {
            {R"({"id":"u2","name":"Bo","pic":"https://p/x.png","country":192,"lvlNo":3,"winGame":2,"winRate":100,"coin":-4})",
             UserInfo{"u2", "Bo", {"https://p/x.png"}, 192, 3, 2, 100, -4}},
            {R"({})", UserInfo{}},
            {R"({"id":"0"})", UserInfo{"0", "", {""}, 0, 0, 0, 0, 0}},
            {R"({"country":193})", std::nullopt},
            {R"({"winRate":101})", std::nullopt},
            {R"({"winGame":-1})", std::nullopt},
            {R"({"lvlNo":102})", std::nullopt},
            {R"({"name":5})", std::nullopt},
            {R"({"pic":7})", std::nullopt},
        });
    // The twelve members from VCW to SVFPG get the values 1 to 12, so a reader that swaps two of
    // them fails the comparison.
    MyInfo full{"u1", "Ann", {"3"}, 10950, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 7, 45};
    expectReads<MyInfo>(
        readMyInfo,
        {
            {R"({"id":"u1","name":"Ann","pic":"3","coin":10950,"VCW":1,"VCPG":2,"OMPW":3,"OMPPG":4,"VFW":5,"VFPG":6,)"
             R"("SVCW":7,"SVCPG":8,"SOMPW":9,"SOMPPG":10,"SVFW":11,"SVFPG":12,"LvlNo":7,"Country":45})",
             full},
            {R"({})", MyInfo{}},
            {R"({"VCW":-1})", std::nullopt},
            {R"({"Country":200})", std::nullopt},
            {R"({"coin":"10"})", std::nullopt},
        });
}

TEST(EventReaders, FriendsRooms) {
    // No text is refused here: whatever isn't exactly one of the four known answers reads as Gone.
    // A leading blank or quotes are enough for that, so " 0" is Gone and not LudoWaiting.
    expectReads<RoomCheck>(readRoomCheck, {
                                              {"0", RoomCheck{RoomCheck::Answer::LudoWaiting}},
                                              {"1", RoomCheck{RoomCheck::Answer::SnakesWaiting}},
                                              {"true", RoomCheck{RoomCheck::Answer::LudoRunning}},
                                              {"2", RoomCheck{RoomCheck::Answer::SnakesRunning}},
                                              {" 0", RoomCheck{RoomCheck::Answer::Gone}},
                                              {"false", RoomCheck{RoomCheck::Answer::Gone}},
                                              {"\"0\"", RoomCheck{RoomCheck::Answer::Gone}},
                                              {"3", RoomCheck{RoomCheck::Answer::Gone}},
                                          });
    // What is required depends on join. With 1, RS and BV must be there and valid: BV is digits in
    // a string, so "2000" becomes 2000, while "2k" and "-500" are refused. With 0 or no join, a BV
    // of "junk" does no harm and the entry reads as 0. The type of msg is checked even then, and a
    // missing LT means Classic.
    expectReads<JoinAnswer>(
        readJoinAnswer,
        {
            {R"({"join":1,"msg":"","RS":4,"BV":"2000","LT":1})", JoinAnswer{1, "", 4, 2000, RuleMode::Quick}},
            {R"({"join":1,"RS":6,"BV":"500"})", JoinAnswer{1, "", 6, 500, RuleMode::Classic}},
            {R"({"join":0,"msg":"Room Not Found","BV":"junk"})",
             JoinAnswer{0, "Room Not Found", 0, 0, RuleMode::Classic}},
            {R"({"msg":"Full"})", JoinAnswer{0, "Full", 0, 0, RuleMode::Classic}},
            {R"({"join":1,"RS":4,"BV":"2k"})", std::nullopt},
            {R"({"join":1,"RS":4})", std::nullopt},
            {R"({"join":1,"RS":4,"BV":"-500"})", std::nullopt},
            {R"({"join":1,"RS":7,"BV":"500"})", std::nullopt},
            {R"({"join":1,"RS":4,"BV":"500","LT":3})", std::nullopt},
            {R"({"join":"1"})", std::nullopt},
            {R"({"join":0,"msg":7})", std::nullopt},
        });
    FriendGameStart two;
    // In the payload 0 stands for Human, 1 for CPU and 2 for Empty. A list shorter than six leaves
    // the remaining seats Empty, so [0,0,2,2] fills all six entries as written here.
    two.playMode = {SeatType::Human, SeatType::Human, SeatType::Empty,
                    SeatType::Empty, SeatType::Empty, SeatType::Empty};
    FriendGameStart mixed = two;
    mixed.playMode[1] = SeatType::CPU;
    // A seventh entry is refused and not cut off, and so is an unknown seat type such as 3. An
    // object with the key "0" doesn't pass for a list.
    expectReads<FriendGameStart>(readFriendGameStart, {
                                                          {R"({"playMode":[0,0,2,2]})", two},
                                                          {R"({"playMode":[0,1]})", mixed},
                                                          {R"({})", FriendGameStart{}},
                                                          {R"({"playMode":[0,0,0,0,0,0,0]})", std::nullopt},
                                                          {R"({"playMode":[0,3]})", std::nullopt},
                                                          {R"({"playMode":[0,"0"]})", std::nullopt},
                                                          {R"({"playMode":{"0":0}})", std::nullopt},
                                                      });
    FriendRoomBack back;
    // Short lists are filled up with the text "0", so the two-id payload below must read the same
    // as the one that spells out all six.
    back.pIDs = {"id1", "id2", "0", "0", "0", "0"};
    expectReads<FriendRoomBack>(readFriendRoomBack,
                                {
                                    {R"({"pIDs":["id1","id2","0","0","0","0"]})", back},
                                    {R"({"pIDs":["id1","id2"]})", back},
                                    {R"({"pIDs":["id1",2]})", std::nullopt},
                                    {R"({"pIDs":["a","b","c","d","e","f","g"]})", std::nullopt},
                                });
    // A missing id reads as empty text, but null counts as a value of the wrong type and refuses
    // the payload.
    expectReads<PlayerLeft>(readPlayerLeft, {
                                                {R"({"id":"u3","BS":true})", PlayerLeft{"u3", true}},
                                                {R"({})", PlayerLeft{"", false}},
                                                {R"({"id":"u3","BS":"true"})", std::nullopt},
                                                {R"({"id":null})", std::nullopt},
                                            });
}

TEST(EventReaders, AccountFeeds) {
    // The braces follow the order coin, vsF, vsOMP, SvsF, SvsOMP, so the 1 for vsOMP stands third
    // in the first row. Unlike in UserInfo, a negative coin count is refused. The value 3000000000
    // lies above 2147483647, the largest 32-bit int.
    expectReads<WinCoinUpdate>(
        readWinCoinUpdate,
        {
            {R"({"coin":950,"vsOMP":1})", WinCoinUpdate{950, 0, 1, 0, 0}},
            {R"({"coin":1,"vsF":2,"vsOMP":3,"SvsF":4,"SvsOMP":5})", WinCoinUpdate{1, 2, 3, 4, 5}},
            {R"({"coin":-5})", std::nullopt},
            {R"({"coin":"950"})", std::nullopt},
            {R"({"SvsF":3000000000})", std::nullopt},
        });
    // The floats are compared exactly, so the reader must arrive at the same float as the literal
    // 1.22f. A whole number is fine, but 1e300 is a valid double that no float can hold, and it is
    // refused.
    expectReads<LatestVersion>(readLatestVersion, {
                                                      {R"({"version":1.22})", LatestVersion{1.22f}},
                                                      {R"({"version":2})", LatestVersion{2.0f}},
                                                      {R"({})", LatestVersion{0.0f}},
                                                      {R"({"version":"1.2"})", std::nullopt},
                                                      {R"({"version":-1})", std::nullopt},
                                                      {R"({"version":1e300})", std::nullopt},
                                                  });
    // Members missing from a row take defaults, so {} gives an empty name and 0 wins. A faulty row
    // is not dropped: [1] refuses the payload and doesn't read as an empty list.
    expectReads<LeaderBoard>(readLeaderBoard,
                             {
                                 {R"({"data":[{"PlayerName":"A","wGame":12},{"wGame":3},{}]})",
                                  LeaderBoard{std::vector<LeaderBoard::Row>{{"A", 12}, {"", 3}, {"", 0}}}},
                                 {R"({"data":[]})", LeaderBoard{std::vector<LeaderBoard::Row>{}}},
                                 {R"({})", LeaderBoard{}},
                                 {R"({"data":[1]})", std::nullopt},
                                 {R"({"data":[{"wGame":-1}]})", std::nullopt},
                                 {R"({"data":[{"PlayerName":["A"]}]})", std::nullopt},
                                 {R"({"data":{}})", std::nullopt},
                             });
}

TEST(EventReaders, ChatMessages) {
    using Kind = ChatPicture::Kind;
    // A non-zero emoji, 1 or 5 alike, makes msg the name of a picture, and the kind and number
    // come from that name: red_6.png gives DiceFace 6. The name must match a known picture, so
    // emj_11.png, red_0.png and a path are refused. With emoji 0 the text is free and no picture
    // is set. Both msg and name are required, while a missing pNo means seat 0.
    expectReads<ReceiveMessage>(
        readReceiveMessage,
        {
            {R"({"msg":"hi \"you\"","name":"Bo","pNo":2,"emoji":0})",
             ReceiveMessage{"hi \"you\"", "Bo", ServerSeat{2}, std::nullopt}},
            {R"({"msg":"emj_3.png","name":"Bo","pNo":1,"emoji":1})",
             ReceiveMessage{"emj_3.png", "Bo", ServerSeat{1}, ChatPicture{Kind::Emoji, 3}}},
            {R"({"msg":"red_6.png","name":"Bo","emoji":5})",
             ReceiveMessage{"red_6.png", "Bo", ServerSeat{0}, ChatPicture{Kind::DiceFace, 6}}},
            {R"({"msg":"emj_11.png","name":"Bo","pNo":1,"emoji":1})", std::nullopt},
            {R"({"msg":"red_0.png","name":"Bo","pNo":1,"emoji":1})", std::nullopt},
            {R"({"msg":"../../x.png","name":"Bo","pNo":1,"emoji":1})", std::nullopt},
            {R"({"msg":"hi","pNo":1,"emoji":0})", std::nullopt},
            {R"({"name":"Bo","pNo":1,"emoji":0})", std::nullopt},
            {R"({"msg":"hi","name":"Bo","pNo":6,"emoji":0})", std::nullopt},
            {R"({"msg":"hi","name":"Bo","pNo":1,"emoji":"0"})", std::nullopt},
        });
}

}  // namespace
