/*
 * Checks that the readers for client requests accept well-formed payloads and refuse the rest
 * whole. In most requests the numbers travel as digits in JSON strings, so a bare JSON number is
 * an error here, unlike in many events. One table runs the object readers against the shared list
 * of spoiled payloads. The other tests use expectReads rows to fix ranges, defaults and required
 * members, and the last one covers requests that are bare text and not JSON objects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "protocol/requests.h"
#include "read_table.h"

using namespace protocol;
using rules::ServerSeat;
using rules::TokenIndex;

namespace {

TEST(RequestReaders, RefuseSpoiledPayloadsWhole) {
    // Each lambda reduces a typed result to ok(), which lets readers of different requests share
    // one vector. The payloads must be non-empty objects, because the helpers insert a member
    // after the opening brace. Requests made of bare text are left to the BareTexts test for that
    // reason.
    const std::vector<std::tuple<std::function<bool(std::string_view)>, std::string>> readers{
        {[](auto t) { return readLogIn(t).ok(); }, R"({"uID":"d1","uName":"G","uPicLink":"7","Coin":"1"})"},
        {[](auto t) { return readUpdateAllUserData(t).ok(); },
         R"({"uId":"u","VCW":"1","TVC":"2","name":"n","pic":"3","country":"4","lvl":"5","SVCW":"6","STVC":"7","coin":"8"})"},
        {[](auto t) { return readPlay(t).ok(); },
         R"({"_id":"u","roomSize":"4","bootvalue":"500","PM":"ludo","LT":"1"})"},
        {[](auto t) { return readCreateRoom(t).ok(); },
         R"({"_id":"u","roomSize":"4","bootvalue":"500","PM":"SNL"})"},
        {[](auto t) { return readJoinRoom(t).ok(); },
         R"({"_id":"u","roomID":"123456","PM":"ludo","coin":"0"})"},
        {[](auto t) { return readFriendPlay(t).ok(); }, R"({"roomID":"123456"})"},
        {[](auto t) { return readReconnectToRoom(t).ok(); }, R"({"room":"r","pNo":"1","uID":"u"})"},
        {[](auto t) { return readIsRoomThere(t).ok(); }, R"({"room":"r","pNo":"1","uID":"u"})"},
        {[](auto t) { return readLeaveGame(t).ok(); }, R"({"room":"r","pNo":"1","uID":"u"})"},
        {[](auto t) { return readLeaveFriendRoom(t).ok(); }, R"({"room":"r","pNo":"1","uID":"u"})"},
        {[](auto t) { return readDice(t).ok(); }, R"({"rID":"r"})"},
        {[](auto t) { return readCoinTouch(t).ok(); }, R"({"rID":"r","pNo":"0","pCoinNo":"3"})"},
        {[](auto t) { return readUpdateIsAuto(t).ok(); }, R"({"rID":"r","pNo":"0"})"},
        {[](auto t) { return readSendMessage(t).ok(); },
         R"({"roomID":"r","name":"n","msg":"m","pNo":"1","emoji":"0"})"},
        {[](auto t) { return readUpdateVsComputer(t).ok(); },
         R"({"uId":"u","vsCompPlay":"3","vsCompWin":"1","isLudo":"1"})"},
        {[](auto t) { return readUpdateName(t).ok(); }, R"({"uId":"u","name":"Bo"})"},
        {[](auto t) { return readUpdateLevel(t).ok(); }, R"({"uId":"u","lvlNo":"3"})"},
        {[](auto t) { return readUpdateCoin(t).ok(); }, R"({"uId":"u","coin":"3"})"},
        {[](auto t) { return readUpdatePicture(t).ok(); }, R"({"uId":"u","pic":"3"})"},
        {[](auto t) { return readUpdateCountry(t).ok(); }, R"({"uId":"u","country":"3"})"},
    };
    for (const auto& [read, good] : readers) {
        SCOPED_TRACE(good);
        // The untouched payload and the one nested to the limit must pass before the refusals mean
        // anything, since a typo in a row would make every spoiled form fail too.
        EXPECT_TRUE(read(good));
        EXPECT_TRUE(read(deepestAllowed(good, kMaxDepth)));
        for (const std::string& bad : spoiled(good, kMaxDepth, kMaxPayloadBytes)) {
            // The trace above names the reader's good payload, and this prefix shows which spoiled
            // form got through.
            EXPECT_FALSE(read(bad)) << bad.substr(0, 80);
        }
    }
}

TEST(RequestReaders, LogInNeedsEveryMemberAsText) {
    // Members may come in any order, with blanks between them and unknown extras. The number
    // inside the string is read strictly: "-5" is fine, but "+12", " 12" and "12x" are refused, as
    // is "99999999999", which overflows a 32-bit int. An empty name is accepted, while null or a
    // missing member is not.
    expectReads<LogIn>(
        readLogIn, {
                       {R"({"uID":"d1","uName":"Guest1","uPicLink":"7","Coin":"10000"})",
                        LogIn{"d1", "Guest1", {"7"}, 10000}},
                       {R"({ "Coin" : "-5", "uPicLink":"x", "uName":"", "uID":"d", "extra": 1 })",
                        LogIn{"d", "", {"x"}, -5}},
                       {R"({"uID":"d1","uName":"Guest1","uPicLink":"7","Coin":10000})", std::nullopt},
                       {R"({"uID":"d1","uName":"Guest1","uPicLink":"7"})", std::nullopt},
                       {R"({"uID":"d1","uName":"Guest1","uPicLink":7,"Coin":"1"})", std::nullopt},
                       {R"({"uID":"d1","uName":"Guest1","uPicLink":"7","Coin":"12x"})", std::nullopt},
                       {R"({"uID":"d1","uName":"Guest1","uPicLink":"7","Coin":"+12"})", std::nullopt},
                       {R"({"uID":"d1","uName":"Guest1","uPicLink":"7","Coin":" 12"})", std::nullopt},
                       {R"({"uID":"d1","uName":"Guest1","uPicLink":"7","Coin":"99999999999"})", std::nullopt},
                       {R"({"uID":null,"uName":"Guest1","uPicLink":"7","Coin":"1"})", std::nullopt},
                   });
}

TEST(RequestReaders, RoomRequestsCheckSizeEntryGameAndRules) {
    // Builds the expected value for the rows below. The inner braces fill the nested part of Play
    // that holds the fields.
    const auto room = [](int size, int entry, Game game, RuleMode rule) {
        return Play{{"u", size, entry, game, rule}};
    };
    // Sizes 2 to 6 pass, while 1 and 7 are refused. An entry of 0 is allowed and a negative one is
    // not. For Ludo, LT must be a known rule given as text, so "3" and the bare number 2 both
    // refuse the payload. An unknown game such as "chess" is refused and gets no default.
    expectReads<Play>(
        readPlay,
        {
            {R"({"_id":"u","roomSize":"2","bootvalue":"500","PM":"ludo","LT":"1"})",
             room(2, 500, Game::Ludo, RuleMode::Quick)},
            {R"({"_id":"u","roomSize":"4","bootvalue":"0","PM":"SNL"})",
             room(4, 0, Game::Snakes, RuleMode::Classic)},
            // A Ludo room that names no rules plays the classic ones; a Snakes & Ladders room has none.
            {R"({"_id":"u","roomSize":"6","bootvalue":"500","PM":"ludo"})",
             room(6, 500, Game::Ludo, RuleMode::Classic)},
            {R"({"_id":"u","roomSize":"4","bootvalue":"500","PM":"SNL","LT":"2"})",
             room(4, 500, Game::Snakes, RuleMode::Classic)},
            {R"({"_id":"u","roomSize":"1","bootvalue":"500","PM":"ludo","LT":"0"})", std::nullopt},
            {R"({"_id":"u","roomSize":"7","bootvalue":"500","PM":"ludo","LT":"0"})", std::nullopt},
            {R"({"_id":"u","roomSize":"4","bootvalue":"-500","PM":"ludo","LT":"0"})", std::nullopt},
            {R"({"_id":"u","roomSize":"4","bootvalue":"500","PM":"chess","LT":"0"})", std::nullopt},
            {R"({"_id":"u","roomSize":"4","bootvalue":"500","PM":"ludo","LT":"3"})", std::nullopt},
            {R"({"_id":"u","roomSize":"4","bootvalue":"500","PM":"ludo","LT":2})", std::nullopt},
            {R"({"roomSize":"4","bootvalue":"500","PM":"ludo","LT":"0"})", std::nullopt},
        });
    // The room id is checked for its form, so the five digits 12345 are refused. The game name is
    // case-sensitive: "ludo" is known, "Ludo" is not.
    expectReads<JoinRoom>(readJoinRoom,
                          {
                              {R"({"_id":"u","roomID":"123456","PM":"ludo","coin":"0"})",
                               JoinRoom{"u", "123456", Game::Ludo, 0}},
                              {R"({"_id":"u","roomID":"12345","PM":"ludo","coin":"0"})", std::nullopt},
                              {R"({"_id":"u","roomID":"123456","PM":"Ludo","coin":"0"})", std::nullopt},
                          });
}

TEST(RequestReaders, SeatsAndTokensStayInRange) {
    // Here "-1" is a valid way to say that no seat is known, and it reads as an empty optional. It
    // is the only negative number allowed: "-2" is refused, and so is "6", one past the last seat.
    expectReads<ReconnectToRoom>(
        readReconnectToRoom,
        {
            {R"({"room":"r","pNo":"-1","uID":"u"})", ReconnectToRoom{{"r", std::nullopt, "u"}}},
            {R"({"room":"r","pNo":"5","uID":"u"})", ReconnectToRoom{{"r", ServerSeat{5}, "u"}}},
            {R"({"room":"r","pNo":"-2","uID":"u"})", std::nullopt},
            {R"({"room":"r","pNo":"6","uID":"u"})", std::nullopt},
        });
    // A move needs a real seat, so the "-1" that ReconnectToRoom accepts is refused here. Tokens
    // run from 0 to 3.
    expectReads<CoinTouch>(readCoinTouch, {
                                              {R"({"rID":"r","pNo":"0","pCoinNo":"3"})",
                                               CoinTouch{"r", ServerSeat{0}, TokenIndex{3}}},
                                              {R"({"rID":"r","pNo":"0","pCoinNo":"4"})", std::nullopt},
                                              {R"({"rID":"r","pNo":"-1","pCoinNo":"0"})", std::nullopt},
                                              {R"({"rID":"r","pNo":"6","pCoinNo":"0"})", std::nullopt},
                                          });
    // As with CoinTouch, the seat can't be left open with "-1".
    expectReads<UpdateIsAuto>(readUpdateIsAuto,
                              {
                                  {R"({"rID":"r","pNo":"2"})", UpdateIsAuto{"r", ServerSeat{2}}},
                                  {R"({"rID":"r","pNo":"-1"})", std::nullopt},
                              });
}

TEST(RequestReaders, ChatPicturesMustBeKnown) {
    // The request keeps msg as text and the flag as a bool, where ReceiveMessage also carries the
    // decoded picture. With emoji "1" the name must be a known picture: emj_10.png passes, while
    // emj_11.png and a path are refused. With "0" the same name is ordinary chat text and the flag
    // stays false.
    expectReads<SendMessage>(
        readSendMessage,
        {
            {R"({"roomID":"r","name":"n","msg":"emj_10.png","pNo":"1","emoji":"1"})",
             SendMessage{"r", "n", "emj_10.png", ServerSeat{1}, true}},
            {R"({"roomID":"r","name":"n","msg":"emj_10.png","pNo":"1","emoji":"0"})",
             SendMessage{"r", "n", "emj_10.png", ServerSeat{1}, false}},
            {R"({"roomID":"r","name":"n","msg":"emj_11.png","pNo":"1","emoji":"1"})", std::nullopt},
            {R"({"roomID":"r","name":"n","msg":"../secret.png","pNo":"1","emoji":"1"})", std::nullopt},
            {R"({"roomID":"r","name":"n","msg":"hi","pNo":"1","emoji":"2"})", std::nullopt},
        });
}

TEST(RequestReaders, ProfileNumbersStayInRange) {
    // Counts can't be negative, and isLudo takes "1" for true but not a word such as "yes".
    expectReads<UpdateVsComputer>(
        readUpdateVsComputer,
        {
            {R"({"uId":"u","vsCompPlay":"3","vsCompWin":"1","isLudo":"1"})",
             UpdateVsComputer{"u", 3, 1, true}},
            {R"({"uId":"u","vsCompPlay":"-3","vsCompWin":"1","isLudo":"1"})", std::nullopt},
            {R"({"uId":"u","vsCompPlay":"3","vsCompWin":"1","isLudo":"yes"})", std::nullopt},
        });
    // The limit of 192 is the same one that readUserInfo and readMyInfo are held to, so a country
    // stored through this request can be read back in a profile.
    expectReads<UpdateCountry>(readUpdateCountry,
                               {
                                   {R"({"uId":"u","country":"192"})", UpdateCountry{"u", 192}},
                                   {R"({"uId":"u","country":"193"})", std::nullopt},
                               });
    // Level 101 is the last one accepted, which matches the limit for lvlNo in UserInfo.
    expectReads<UpdateLevel>(readUpdateLevel, {
                                                  {R"({"uId":"u","lvlNo":"101"})", UpdateLevel{"u", 101}},
                                                  {R"({"uId":"u","lvlNo":"102"})", std::nullopt},
                                              });
    // The numbers 1 to 8 show which member lands in which field; pic takes the 3 as text. Unlike
    // MyInfo, where an empty object gives defaults, this request is refused when only coin is
    // missing, so an update can't quietly put a default in place of a value that wasn't sent.
    expectReads<UpdateAllUserData>(
        readUpdateAllUserData,
        {
            {R"({"uId":"u","VCW":"1","TVC":"2","name":"n","pic":"3","country":"4","lvl":"5","SVCW":"6","STVC":"7","coin":"8"})",
             UpdateAllUserData{"u", 1, 2, "n", {"3"}, 4, 5, 6, 7, 8}},
            {R"({"uId":"u","VCW":"1","TVC":"2","name":"n","pic":"3","country":"4","lvl":"5","SVCW":"6","STVC":"7"})",
             std::nullopt},
        });
}

TEST(RequestReaders, BareTexts) {
    // The whole payload is the id, taken without quotes or parsing, so "0" is an id and not a
    // number. It must still be valid UTF-8: C3 A9 is a complete letter, while a lone C3 at the end
    // is cut short. An id one byte over kMaxIdBytes is refused.
    expectReads<GetUserInfo>(readGetUserInfo, {
                                                  {"0", GetUserInfo{"0"}},
                                                  {"fb:10\xC3\xA9", GetUserInfo{"fb:10\xC3\xA9"}},
                                                  {"id\xC3", std::nullopt},
                                                  {std::string(kMaxIdBytes + 1, 'x'), std::nullopt},
                                              });
    // The word must match exactly, so another case or JSON quotes around it are refused.
    expectReads<GetLeaderBoard>(
        readGetLeaderBoard, {{"data", GetLeaderBoard{}}, {"Data", std::nullopt}, {"\"data\"", std::nullopt}});
    // The list is kept as the raw text that came in and isn't split into entries here. It must be
    // valid UTF-8, where the byte FF never occurs.
    expectReads<FriendList>(readFriendList, {{"[1,2]", FriendList{"[1,2]"}}, {"\xFF", std::nullopt}});
}

}  // namespace
