/*
 * Pins down the text that write() produces for the request types and checks that the matching
 * readers get the same values back. Literal tables compare whole strings, so a changed key, key
 * order or number format shows up at once. Separate tables feed awkward names through one request
 * to check escaping and the repair of broken UTF-8. The round trip helper then joins the two
 * directions: it writes a request, parses the text with the reader passed in and compares the two
 * objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/requests.h"

using namespace protocol;
using rules::ServerSeat;
using rules::TokenIndex;

namespace {

// Holds two texts that are compared whole. In the first test `written` is the output of write(),
// but in the escaping test it is the raw name that goes into a request.
struct WriteRow {
    std::string written;
    std::string expected;
};

// Numbers and flags go out as quoted decimals: a coin of 10000 becomes "10000" and a true emoji
// flag "1". A missing seat is written as "-1", while ServerSeat{0} is "0", so the two stay
// distinct on the wire.
TEST(RequestWriters, MatchTheTemplatesByteForByte) {
    // Three requests have no object built around them: GetUserInfo is the bare id, GetLeaderBoard
    // the fixed word data, and FriendList passes its own JSON through without quoting it a second
    // time.
    const std::vector<WriteRow> rows{
        {write(LogIn{"d1", "Guest4821", {"7"}, 10000}),
         R"({"uID":"d1","uName":"Guest4821","uPicLink":"7","Coin":"10000"})"},
        {write(UpdateAllUserData{"u1", 3, 9, "Ann", {"7"}, 12, 4, 1, 2, 950}),
         R"({"uId":"u1","VCW":"3","TVC":"9","name":"Ann","pic":"7","country":"12","lvl":"4","SVCW":"1","STVC":"2","coin":"950"})"},
        {write(Play{{"u1", 4, 500, Game::Ludo, RuleMode::Arrow}}),
         R"({"_id":"u1","roomSize":"4","bootvalue":"500","PM":"ludo","LT":"2"})"},
        // A Snakes & Ladders room names no rules.
        {write(Play{{"u1", 2, 2000, Game::Snakes, RuleMode::Quick}}),
         R"({"_id":"u1","roomSize":"2","bootvalue":"2000","PM":"SNL"})"},
        {write(CreateRoom{{"u1", 6, 500, Game::Ludo, RuleMode::Classic}}),
         R"({"_id":"u1","roomSize":"6","bootvalue":"500","PM":"ludo","LT":"0"})"},
        {write(JoinRoom{"u1", "123456", Game::Snakes, -300}),
         R"({"_id":"u1","roomID":"123456","PM":"SNL","coin":"-300"})"},
        {write(FriendPlay{"123456"}), R"({"roomID":"123456"})"},
        {write(ReconnectToRoom{{"r1", std::nullopt, "u1"}}), R"({"room":"r1","pNo":"-1","uID":"u1"})"},
        {write(IsRoomThere{{"r1", ServerSeat{2}, "u1"}}), R"({"room":"r1","pNo":"2","uID":"u1"})"},
        {write(LeaveGame{{" ", std::nullopt, "u1"}}), R"({"room":" ","pNo":"-1","uID":"u1"})"},
        {write(LeaveFriendRoom{{"654321", ServerSeat{0}, "u9"}}),
         R"({"room":"654321","pNo":"0","uID":"u9"})"},
        {write(Dice{"r1"}), R"({"rID":"r1"})"},
        {write(CoinTouch{"r1", ServerSeat{3}, TokenIndex{2}}), R"({"rID":"r1","pNo":"3","pCoinNo":"2"})"},
        {write(UpdateIsAuto{"r1", ServerSeat{5}}), R"({"rID":"r1","pNo":"5"})"},
        {write(SendMessage{"r1", "Ann", "emj_3.png", ServerSeat{1}, true}),
         R"({"roomID":"r1","name":"Ann","msg":"emj_3.png","pNo":"1","emoji":"1"})"},
        {write(SendMessage{"r1", "Ann", "Well Played", ServerSeat{0}, false}),
         R"({"roomID":"r1","name":"Ann","msg":"Well Played","pNo":"0","emoji":"0"})"},
        {write(GetUserInfo{"5f1c0a"}), "5f1c0a"},
        {write(GetLeaderBoard{}), "data"},
        {write(UpdateVsComputer{"u1", 5, 2, false}),
         R"({"uId":"u1","vsCompPlay":"5","vsCompWin":"2","isLudo":"0"})"},
        {write(UpdateName{"u1", "Bo"}), R"({"uId":"u1","name":"Bo"})"},
        {write(UpdateLevel{"u1", 12}), R"({"uId":"u1","lvlNo":"12"})"},
        {write(UpdateCoin{"u1", 10950}), R"({"uId":"u1","coin":"10950"})"},
        {write(UpdatePicture{"u1", {"https://pics.example/p.png?a=1&b=2"}}),
         R"({"uId":"u1","pic":"https://pics.example/p.png?a=1&b=2"})"},
        {write(UpdateCountry{"u1", 0}), R"({"uId":"u1","country":"0"})"},
        {write(FriendList{R"({"ids":[1,2]})"}), R"({"ids":[1,2]})"},
    };
    // EXPECT rather than ASSERT, so one wrong row doesn't hide the rows after it.
    for (const WriteRow& row : rows) EXPECT_EQ(row.written, row.expected);
}

// Uses UpdateName as the carrier, because its name is free text placed inside a JSON string.
TEST(RequestWriters, EscapeEveryTextAndKeepUtf8) {
    const std::vector<WriteRow> rows{
        {R"(say "hi" \ now)", R"(say \"hi\" \\ now)"},
        {"line\nnext\ttab\r\b\f", R"(line\nnext\ttab\r\b\f)"},
        {std::string("nul\0one\x01us\x1f", 11), R"(nul\u0000one\u0001us\u001F)"},
        {"slash / stays", "slash / stays"},
        {"\xC3\x9Cnal \xE5\x90\x8D\xE5\x89\x8D \xF0\x9F\x98\x80",
         "\xC3\x9Cnal \xE5\x90\x8D\xE5\x89\x8D \xF0\x9F\x98\x80"},
        // A name cut in the middle of a character, a stray byte, an overlong form and a surrogate.
        {"Ay\xC5", "Ay\xEF\xBF\xBD"},
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    // Here the row's first text is the input, and the expected text is set between the fixed start
    // and end of the JSON object.
    for (const WriteRow& row : rows) {
        EXPECT_EQ(write(UpdateName{"u1", row.written}), R"({"uId":"u1","name":")" + row.expected + R"("})");
    }
}

// A bare text has no quotes and so no escaping, yet it still goes through UTF-8 repair: the stray
// byte FE turns into U+FFFD, while the valid euro sign is left alone.
TEST(RequestWriters, BareTextsAreMendedToUtf8) {
    EXPECT_EQ(write(GetUserInfo{"id\xFE"}), "id\xEF\xBF\xBD");
    EXPECT_EQ(write(FriendList{"ok \xE2\x82\xAC"}), "ok \xE2\x82\xAC");
}

// T must offer kEvent and operator==, and Read must be the reader for that same type, returning a
// result with ok() and error().
template <class T, class Read>
void expectRoundTrip(const T& request, Read read) {
    // All calls fail at the same lines in here, so the event name is what tells which request
    // broke.
    SCOPED_TRACE(std::string(T::kEvent));
    const auto back = read(write(request));
    // The dereference below needs a parsed value. ASSERT leaves just this helper, so the requests
    // after it are still tested.
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_TRUE(*back == request);
}

// The rows favour values that are easily lost: a negative coin, an absent seat, seat 0, a flag in
// both states and text that needs escaping.
TEST(RequestWriters, WhatIsWrittenReadsBack) {
    // One string combines a two-byte character, a quote, a backslash and a trailing newline.
    const std::string awkward = "Z\xC3\xBC\"rich\\\n";
    expectRoundTrip(LogIn{"fb:1", awkward, {"https://x/y.png"}, -20}, readLogIn);
    expectRoundTrip(UpdateAllUserData{"u", 1, 2, awkward, {"1"}, 192, 101, 3, 4, 5}, readUpdateAllUserData);
    expectRoundTrip(Play{{"u", 2, 1000000, Game::Ludo, RuleMode::Quick}}, readPlay);
    // A Snakes room is written without LT, so its mode can't travel. Classic is what has to come
    // back; the same row with Quick would not compare equal.
    expectRoundTrip(Play{{"u", 4, 500, Game::Snakes, RuleMode::Classic}}, readPlay);
    expectRoundTrip(CreateRoom{{"u", 5, 10000, Game::Ludo, RuleMode::Arrow}}, readCreateRoom);
    expectRoundTrip(JoinRoom{"u", "123456", Game::Ludo, 400}, readJoinRoom);
    expectRoundTrip(FriendPlay{"123456"}, readFriendPlay);
    expectRoundTrip(ReconnectToRoom{{"r", ServerSeat{4}, "u"}}, readReconnectToRoom);
    // The empty seat is written as "-1" and must return as an empty optional, not as a seat
    // numbered -1.
    expectRoundTrip(IsRoomThere{{"r", std::nullopt, "u"}}, readIsRoomThere);
    expectRoundTrip(LeaveGame{{"r", ServerSeat{5}, "u"}}, readLeaveGame);
    expectRoundTrip(LeaveFriendRoom{{"r", ServerSeat{0}, "u"}}, readLeaveFriendRoom);
    expectRoundTrip(Dice{"r"}, readDice);
    expectRoundTrip(CoinTouch{"r", ServerSeat{1}, TokenIndex{3}}, readCoinTouch);
    expectRoundTrip(UpdateIsAuto{"r", ServerSeat{2}}, readUpdateIsAuto);
    expectRoundTrip(SendMessage{"r", awkward, awkward, ServerSeat{3}, false}, readSendMessage);
    expectRoundTrip(SendMessage{"r", "n", "red_6.png", ServerSeat{3}, true}, readSendMessage);
    expectRoundTrip(GetUserInfo{"0"}, readGetUserInfo);
    expectRoundTrip(GetLeaderBoard{}, readGetLeaderBoard);
    expectRoundTrip(UpdateVsComputer{"u", 9, 9, true}, readUpdateVsComputer);
    expectRoundTrip(UpdateName{"u", awkward}, readUpdateName);
    expectRoundTrip(UpdateLevel{"u", 1}, readUpdateLevel);
    // Still fits a signed 32-bit integer, whose maximum is 2147483647.
    expectRoundTrip(UpdateCoin{"u", 2000000000}, readUpdateCoin);
    expectRoundTrip(UpdatePicture{"u", {"12"}}, readUpdatePicture);
    expectRoundTrip(UpdateCountry{"u", 17}, readUpdateCountry);
    // Written bare, so its quote, backslash and newline must survive without escapes.
    expectRoundTrip(FriendList{awkward}, readFriendList);
}

}  // namespace
