// The request payloads as the server reads them: every value a JSON string, every member required.
#include "protocol/json_in.h"
#include "protocol/requests.h"
#include "rules/ludo/board.h"

namespace protocol {

namespace {

using json::Fields;
using json::readObject;

// A balance may be below zero, down to -kMaxAmount, whereas the entry amounts in this file start
// at 0.
int balance(Fields& f, const char* key) {
    return f.quotedInteger(key, -kMaxAmount, kMaxAmount);
}
int count(Fields& f, const char* key) {
    return f.quotedInteger(key, 0, kMaxCount);
}
// Countries are numbered from 0, so the last one accepted is kCountries - 1 and kCountries itself
// is refused.
int country(Fields& f, const char* key) {
    return f.quotedInteger(key, 0, kCountries - 1);
}
// Level 0 is accepted, although the request structs start from level 1.
int level(Fields& f, const char* key) {
    return f.quotedInteger(key, 0, kMaxLevel);
}
// For requests in which the player must hold a seat: "-1" is refused here, while readRoomSeat
// takes it as no seat.
rules::ServerSeat seat(Fields& f, const char* key) {
    return rules::ServerSeat{f.quotedInteger(key, 0, rules::kMaxSeats - 1)};
}

// Ludo is returned for an unknown name merely to have a value to return; the failure noted in `f`
// is what refuses the payload. When the member itself could not be read, `f` has already failed
// and that first reason is kept rather than replaced by a complaint about the name.
Game game(Fields& f, const char* key) {
    const std::string text = f.quoted(key);
    const auto g = gameFromText(text);
    if (!g && !f.failed()) f.fail(key, R"(neither "ludo" nor "SNL")");
    return g.value_or(Game::Ludo);
}

// Serves both Play and CreateRoom: they inherit the same members from RoomRequest and differ in
// their event name alone, so a change here alters both requests.
template <class T>
Parsed<T> readRoom(std::string_view text) {
    return readObject<T>(text, [](Fields& f, T& r) {
        r._id = f.quoted("_id");
        r.roomSize = f.quotedInteger("roomSize", kMinRoomSize, kMaxRoomSize);
        r.bootvalue = f.quotedInteger("bootvalue", 0, kMaxAmount);
        // Must be read before "LT", because the game decides whether that member is looked at.
        r.PM = game(f, "PM");
        // Only a Ludo room has rules to choose; one that names none plays the classic rules.
        if (r.PM == Game::Ludo && f.find("LT")) {
            // The range is checked before the cast, so no number outside the enum's known modes
            // becomes a RuleMode; Arrow is the highest accepted. Without "LT", r.LT keeps its
            // default, and in a Snakes & Ladders request the member is ignored whatever it holds.
            r.LT = static_cast<RuleMode>(f.quotedInteger("LT", 0, static_cast<int>(RuleMode::Arrow)));
        }
    });
}

// The shared reader of the four requests built on RoomSeat. It checks the form of the seat, not
// whether the player really sits there.
template <class T>
Parsed<T> readRoomSeat(std::string_view text) {
    return readObject<T>(text, [](Fields& f, T& r) {
        r.room = f.quoted("room");
        const int number = f.quotedInteger("pNo", -1, rules::kMaxSeats - 1);
        // "-1" leaves pNo empty and "2" gives ServerSeat{2}; "-2" is already refused by the range
        // above. An absent seat therefore never appears as a ServerSeat holding -1.
        if (number >= 0) r.pNo = rules::ServerSeat{number};
        r.uID = f.quoted("uID");
    });
}

/// A bare text: valid UTF-8 within `limit` bytes.
std::optional<ReadError> checkBare(std::string_view text, std::size_t limit) {
    // Size is tested first, so an overlong text is refused without being scanned. The limit counts
    // bytes, a text of exactly `limit` bytes passes, and so does an empty one.
    if (text.size() > limit) return ReadError{"text too long"};
    if (!isValidUtf8(text)) return ReadError{"not UTF-8"};
    return std::nullopt;
}

}  // namespace

Parsed<LogIn> readLogIn(std::string_view text) {
    return readObject<LogIn>(text, [](Fields& f, LogIn& r) {
        r.uID = f.quoted("uID");
        r.uName = f.quoted("uName");
        // Taken as plain text: whether it is an avatar number or a link is not decided here but
        // left to Avatar::builtIn.
        r.uPicLink.text = f.quoted("uPicLink");
        r.Coin = balance(f, "Coin");
    });
}

// The id's key is "uId" here but "uID" in the login, and the balance is "coin" here but "Coin"
// there; the spellings belong to the payloads and can't be unified on one side alone.
Parsed<UpdateAllUserData> readUpdateAllUserData(std::string_view text) {
    return readObject<UpdateAllUserData>(text, [](Fields& f, UpdateAllUserData& r) {
        r.uId = f.quoted("uId");
        r.VCW = count(f, "VCW");
        r.TVC = count(f, "TVC");
        r.name = f.quoted("name");
        r.pic.text = f.quoted("pic");
        r.country = country(f, "country");
        r.lvl = level(f, "lvl");
        r.SVCW = count(f, "SVCW");
        r.STVC = count(f, "STVC");
        r.coin = balance(f, "coin");
    });
}

Parsed<Play> readPlay(std::string_view text) {
    return readRoom<Play>(text);
}
Parsed<CreateRoom> readCreateRoom(std::string_view text) {
    return readRoom<CreateRoom>(text);
}

Parsed<JoinRoom> readJoinRoom(std::string_view text) {
    return readObject<JoinRoom>(text, [](Fields& f, JoinRoom& r) {
        r._id = f.quoted("_id");
        r.roomID = f.quoted("roomID");
        // The length is judged only if everything so far was read, so a missing "roomID" is
        // reported as such and not as a short code. "ABCDE" is refused, "ABCDEF" passes.
        if (!f.failed() && r.roomID.size() < 6) f.fail("roomID", "shorter than six characters");
        r.PM = game(f, "PM");
        r.coin = balance(f, "coin");
    });
}

Parsed<FriendPlay> readFriendPlay(std::string_view text) {
    return readObject<FriendPlay>(text, [](Fields& f, FriendPlay& r) { r.roomID = f.quoted("roomID"); });
}

Parsed<ReconnectToRoom> readReconnectToRoom(std::string_view text) {
    return readRoomSeat<ReconnectToRoom>(text);
}
Parsed<IsRoomThere> readIsRoomThere(std::string_view text) {
    return readRoomSeat<IsRoomThere>(text);
}
Parsed<LeaveGame> readLeaveGame(std::string_view text) {
    return readRoomSeat<LeaveGame>(text);
}
Parsed<LeaveFriendRoom> readLeaveFriendRoom(std::string_view text) {
    return readRoomSeat<LeaveFriendRoom>(text);
}

Parsed<Dice> readDice(std::string_view text) {
    return readObject<Dice>(text, [](Fields& f, Dice& r) { r.rID = f.quoted("rID"); });
}

Parsed<CoinTouch> readCoinTouch(std::string_view text) {
    return readObject<CoinTouch>(text, [](Fields& f, CoinTouch& r) {
        r.rID = f.quoted("rID");
        r.pNo = seat(f, "pNo");
        // Only the range is checked; whether this token may move now is not decided by the reader.
        r.pCoinNo = rules::TokenIndex{f.quotedInteger("pCoinNo", 0, rules::ludo::kTokens - 1)};
    });
}

Parsed<UpdateIsAuto> readUpdateIsAuto(std::string_view text) {
    return readObject<UpdateIsAuto>(text, [](Fields& f, UpdateIsAuto& r) {
        r.rID = f.quoted("rID");
        r.pNo = seat(f, "pNo");
    });
}

Parsed<SendMessage> readSendMessage(std::string_view text) {
    return readObject<SendMessage>(text, [](Fields& f, SendMessage& r) {
        r.roomID = f.quoted("roomID");
        r.name = f.quoted("name");
        r.msg = f.quoted("msg");
        r.pNo = seat(f, "pNo");
        r.emoji = f.quotedFlag("emoji");
        // Needs both "msg" and "emoji", so it comes after they are read. With the flag set, a text
        // such as "hello" is refused; without it, the same text is an ordinary message.
        if (!f.failed() && r.emoji && !ChatPicture::fromFrameName(r.msg)) f.fail("msg", "no chat picture");
    });
}

Parsed<GetUserInfo> readGetUserInfo(std::string_view text) {
    // The payload is not JSON, so it skips readObject and the text itself becomes the id. "0" is
    // accepted like other ids.
    if (auto error = checkBare(text, kMaxIdBytes)) return *error;
    return GetUserInfo{std::string(text)};
}

Parsed<GetLeaderBoard> readGetLeaderBoard(std::string_view text) {
    // Compared as a whole: the word inside JSON quotes or with a trailing space is refused.
    if (text != "data") return ReadError{"not \"data\""};
    return GetLeaderBoard{};
}

Parsed<UpdateVsComputer> readUpdateVsComputer(std::string_view text) {
    return readObject<UpdateVsComputer>(text, [](Fields& f, UpdateVsComputer& r) {
        r.uId = f.quoted("uId");
        r.vsCompPlay = count(f, "vsCompPlay");
        r.vsCompWin = count(f, "vsCompWin");
        // Tells which game the two counts above belong to; the counts are read the same way for
        // both.
        r.isLudo = f.quotedFlag("isLudo");
    });
}

Parsed<UpdateName> readUpdateName(std::string_view text) {
    return readObject<UpdateName>(text, [](Fields& f, UpdateName& r) {
        r.uId = f.quoted("uId");
        r.name = f.quoted("name");
    });
}

Parsed<UpdateLevel> readUpdateLevel(std::string_view text) {
    return readObject<UpdateLevel>(text, [](Fields& f, UpdateLevel& r) {
        r.uId = f.quoted("uId");
        r.lvlNo = level(f, "lvlNo");
    });
}

Parsed<UpdateCoin> readUpdateCoin(std::string_view text) {
    return readObject<UpdateCoin>(text, [](Fields& f, UpdateCoin& r) {
        r.uId = f.quoted("uId");
        r.coin = balance(f, "coin");
    });
}

Parsed<UpdatePicture> readUpdatePicture(std::string_view text) {
    return readObject<UpdatePicture>(text, [](Fields& f, UpdatePicture& r) {
        r.uId = f.quoted("uId");
        r.pic.text = f.quoted("pic");
    });
}

Parsed<UpdateCountry> readUpdateCountry(std::string_view text) {
    return readObject<UpdateCountry>(text, [](Fields& f, UpdateCountry& r) {
        r.uId = f.quoted("uId");
        r.country = country(f, "country");
    });
}

Parsed<FriendList> readFriendList(std::string_view text) {
    // The text is not parsed, so even a JSON text comes through as the string it was.
    if (auto error = checkBare(text, kMaxPayloadBytes)) return *error;
    return FriendList{std::string(text)};
}

}  // namespace protocol
