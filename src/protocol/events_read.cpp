// The event payloads as the client reads them.
#include <limits>
#include <utility>

#include "protocol/events.h"
#include "protocol/json_in.h"

namespace protocol {

namespace {

using json::Fields;
using json::readObject;

// Seats count from zero, so the highest seat a payload may name is one below the number of seats.
constexpr int kLastSeat = rules::kMaxSeats - 1;
// The full range of int: a member read with it is refused only when its value is no int at all, so
// 7 and -3 pass while 1.5 and 3000000000 fail.
constexpr std::pair<int, int> kAnyInt{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

// A missing key is no failure here: integer() falls back on its default of 0, which lies within
// the range, so the event reads as seat 0. A seat beyond kLastSeat does fail.
rules::ServerSeat seat(Fields& f, const char* key) {
    return rules::ServerSeat{f.integer(key, 0, kLastSeat)};
}
// Tallies cannot be negative; a missing one reads as 0.
int count(Fields& f, const char* key) {
    return f.integer(key, 0, kMaxCount);
}
// Unlike a count, a balance may be below zero, down to -kMaxAmount.
int balance(Fields& f, const char* key) {
    return f.integer(key, -kMaxAmount, kMaxAmount);
}

// For events whose payload carries no data: the text is only tested, and T comes back
// value-initialised.
template <class T>
Parsed<T> readTrue(std::string_view text) {
    // The comparison is exact, so " true", "True" and the quoted form are all refused.
    if (!isTrue(text)) return ReadError{"not true"};
    return T{};
}

/// A bare integer within lo .. hi: a JSON number, or a number sent as decimal text.
Parsed<int> readBareInteger(std::string_view text, int lo, int hi) {
    rapidjson::Document doc;
    std::string reason;
    if (!json::parse(text, doc, reason)) return ReadError{reason};
    // A quoted number arrives as a JSON string, so "4" with its quotes is unwrapped and read as
    // decimal digits, while a plain 4 goes on to integerOf below.
    if (doc.IsString()) {
        const auto value = parseDecimal(std::string_view(doc.GetString(), doc.GetStringLength()), lo, hi);
        if (!value) return ReadError{"not a decimal within range"};
        // The cast loses nothing, because parseDecimal was given lo and hi, which are both int.
        return static_cast<int>(*value);
    }
    int value = 0;
    if (const char* why = json::integerOf(doc, lo, hi, value)) return ReadError{why};
    return value;
}

// Shared by the events that consist of one seat number; T must be constructible from a single
// ServerSeat. The number is checked against 0 .. kLastSeat before it becomes a seat.
template <class T>
Parsed<T> readBareSeat(std::string_view text) {
    const Parsed<int> number = readBareInteger(text, 0, kLastSeat);
    if (!number) return ReadError{number.error()};
    return T{rules::ServerSeat{*number}};
}

}  // namespace

bool isTrue(std::string_view text) {
    return text == "true";
}

// This and the four readers below differ only in the type they return; the payload cannot tell
// these events apart, so the caller has to pick the reader by the event itself.
Parsed<ServerConfirm> readServerConfirm(std::string_view text) {
    return readTrue<ServerConfirm>(text);
}
Parsed<GameStart> readGameStart(std::string_view text) {
    return readTrue<GameStart>(text);
}
Parsed<RoomDeleted> readRoomDeleted(std::string_view text) {
    return readTrue<RoomDeleted>(text);
}
Parsed<SnakesMove> readSnakesMove(std::string_view text) {
    return readTrue<SnakesMove>(text);
}
Parsed<GameFinish> readGameFinish(std::string_view text) {
    return readTrue<GameFinish>(text);
}

Parsed<RoomName> readRoomName(std::string_view text) {
    return readObject<RoomName>(text, [](Fields& f, RoomName& e) {
        // No default is given, so a payload without a room id is refused, whereas a missing myNo
        // reads as seat 0.
        e.rID = f.text("rID");
        e.myNo = seat(f, "myNo");
    });
}

Parsed<OtherPlayers> readOtherPlayers(std::string_view text) {
    return readObject<OtherPlayers>(text, [](Fields& f, OtherPlayers& e) {
        // The array is sized by kMaxSeats but filled by hand: raising that constant without adding
        // keys would leave null pointers in the last slots, and the loop would look those up.
        static constexpr std::array<const char*, rules::kMaxSeats> kKeys{"p1", "p2", "p3", "p4", "p5", "p6"};
        // Every key is required, so an unoccupied seat has to be sent as an empty string rather
        // than left out.
        for (std::size_t k = 0; k < kKeys.size(); ++k) e.ids[k] = f.text(kKeys[k]);
    });
}

Parsed<DicePoint> readDicePoint(std::string_view text) {
    // Faces run from 1 to 6, so 0 and 7 are refused; both 6 and "6" are accepted.
    const Parsed<int> value = readBareInteger(text, 1, 6);
    if (!value) return ReadError{value.error()};
    return DicePoint{*value};
}

Parsed<CurrentPlayer> readCurrentPlayer(std::string_view text) {
    return readBareSeat<CurrentPlayer>(text);
}
Parsed<SetAuto> readSetAuto(std::string_view text) {
    return readBareSeat<SetAuto>(text);
}

// Starts from the value-initialised event and adds the flagged tokens: {"n0":1,"n2":1,"n3":5} adds
// tokens 0 and 2. The absent n1 reads as 0 and the 5 is valid but not 1.
Parsed<MovableCoins> readMovableCoins(std::string_view text) {
    return readObject<MovableCoins>(text, [](Fields& f, MovableCoins& e) {
        static constexpr std::array<const char*, rules::ludo::kTokens> kKeys{"n0", "n1", "n2", "n3"};
        for (int t = 0; t < rules::ludo::kTokens; ++t) {
            // Any whole number is a flag; only 1 lets the token move.
            if (f.integer(kKeys[static_cast<std::size_t>(t)], kAnyInt.first, kAnyInt.second) == 1) {
                e.movable.add(rules::TokenIndex{t});
            }
        }
    });
}

Parsed<CoinMove> readCoinMove(std::string_view text) {
    return readObject<CoinMove>(text, [](Fields& f, CoinMove& e) {
        e.pNo = seat(f, "pNo");
        // Token numbers are zero-based, so kTokens itself is already out of range.
        e.pCNo = rules::TokenIndex{f.integer("pCNo", 0, rules::ludo::kTokens - 1)};
    });
}

Parsed<PlayerWin> readPlayerWin(std::string_view text) {
    return readObject<PlayerWin>(text, [](Fields& f, PlayerWin& e) {
        e.pNo = seat(f, "pNo");
        // Bounded like a seat number but kept as a plain int, not wrapped in a ServerSeat.
        e.pwNo = f.integer("pwNo", 0, kLastSeat);
        e.Result = f.flag("Result");
        e.isLeave = f.flag("isLeave");
    });
}

// Every member has a default, so an empty object reads as empty texts and zeros. A member that is
// present must still have the right type and range, or the whole event is refused.
Parsed<UserInfo> readUserInfo(std::string_view text) {
    return readObject<UserInfo>(text, [](Fields& f, UserInfo& e) {
        e.id = f.text("id", "");
        e.name = f.text("name", "");
        e.pic.text = f.text("pic", "");
        e.country = f.integer("country", 0, kCountries - 1);
        e.lvlNo = f.integer("lvlNo", 0, kMaxLevel);
        e.winGame = count(f, "winGame");
        e.winRate = f.integer("winRate", 0, 100);
        e.coin = balance(f, "coin");
    });
}

// Compares the raw text without parsing JSON and so cannot fail: "false", an empty text or any
// other answer reads as Gone. The mapping mixes numbers with true and has to stay in step with
// write(const RoomCheck&).
Parsed<RoomCheck> readRoomCheck(std::string_view text) {
    using Answer = RoomCheck::Answer;
    if (text == "0") return RoomCheck{Answer::LudoWaiting};
    if (text == "1") return RoomCheck{Answer::SnakesWaiting};
    if (text == "true") return RoomCheck{Answer::LudoRunning};
    if (text == "2") return RoomCheck{Answer::SnakesRunning};
    return RoomCheck{Answer::Gone};
}

Parsed<MyInfo> readMyInfo(std::string_view text) {
    return readObject<MyInfo>(text, [](Fields& f, MyInfo& e) {
        e.id = f.text("id", "");
        e.name = f.text("name", "");
        e.pic.text = f.text("pic", "");
        e.coin = balance(f, "coin");
        e.VCW = count(f, "VCW");
        e.VCPG = count(f, "VCPG");
        e.OMPW = count(f, "OMPW");
        e.OMPPG = count(f, "OMPPG");
        e.VFW = count(f, "VFW");
        e.VFPG = count(f, "VFPG");
        e.SVCW = count(f, "SVCW");
        e.SVCPG = count(f, "SVCPG");
        e.SOMPW = count(f, "SOMPW");
        e.SOMPPG = count(f, "SOMPPG");
        e.SVFW = count(f, "SVFW");
        e.SVFPG = count(f, "SVFPG");
        // Keys are matched by their exact bytes: these two begin with a capital here, whereas
        // readUserInfo looks for lvlNo and country.
        e.LvlNo = f.integer("LvlNo", 0, kMaxLevel);
        e.Country = f.integer("Country", 0, kCountries - 1);
    });
}

Parsed<JoinAnswer> readJoinAnswer(std::string_view text) {
    return readObject<JoinAnswer>(text, [](Fields& f, JoinAnswer& e) {
        e.join = f.integer("join", kAnyInt.first, kAnyInt.second);
        e.msg = f.text("msg", "");
        e.RS = f.integer("RS", 0, kMaxRoomSize);
        // The range check comes before the cast, so no number beyond RuleMode::Arrow becomes a
        // RuleMode. A missing LT reads as mode 0.
        e.LT = static_cast<RuleMode>(f.integer("LT", 0, static_cast<int>(RuleMode::Arrow)));
        // The entry is charged only for an accepted join, so only then must it be a sound amount.
        const std::string entry = f.text("BV", "");
        // Must follow the reading of the members, as accepted() is asked of the event filled so
        // far. A refused join with an entry such as "abc" therefore still reads and leaves BV at
        // its initial value; a BV sent as a JSON number fails either way, since text() wants a
        // string.
        if (f.failed() || !e.accepted()) return;
        const auto amount = parseDecimal(entry, 0, kMaxAmount);
        if (!amount) {
            f.fail("BV", "not an amount");
            return;
        }
        e.BV = static_cast<int>(*amount);
    });
}

Parsed<FriendGameStart> readFriendGameStart(std::string_view text) {
    return readObject<FriendGameStart>(text, [](Fields& f, FriendGameStart& e) {
        // A missing or short array leaves the remaining seats at their initial value. The lambda
        // returns the reason and perSeat adds the place, so [0,1,7] is refused with "playMode[2]"
        // and out of range.
        json::perSeat(f, "playMode", [&](const rapidjson::Value& v, std::size_t i) {
            return json::seatTypeOf(v, e.playMode[i]);
        });
    });
}

Parsed<FriendRoomBack> readFriendRoomBack(std::string_view text) {
    return readObject<FriendRoomBack>(text, [](Fields& f, FriendRoomBack& e) {
        // Ids are stored by array index, so an id's position is its seat and an empty one must
        // keep its place.
        json::perSeat(f, "pIDs",
                      [&](const rapidjson::Value& v, std::size_t i) { return json::textOf(v, e.pIDs[i]); });
    });
}

Parsed<WinCoinUpdate> readWinCoinUpdate(std::string_view text) {
    return readObject<WinCoinUpdate>(text, [](Fields& f, WinCoinUpdate& e) {
        // Zero is the lower bound here, so a negative amount that balance() would accept is
        // refused.
        e.coin = f.integer("coin", 0, kMaxAmount);
        e.vsF = count(f, "vsF");
        e.vsOMP = count(f, "vsOMP");
        e.SvsF = count(f, "SvsF");
        e.SvsOMP = count(f, "SvsOMP");
    });
}

Parsed<LatestVersion> readLatestVersion(std::string_view text) {
    return readObject<LatestVersion>(text, [](Fields& f, LatestVersion& e) {
        const double version = f.number("version");
        // Written as a negated range test so that a value that compares false with everything
        // would fail too. A missing version reads as 0 and passes.
        if (!(version >= 0 && version <= LatestVersion::kMaxVersion)) f.fail("version", "out of range");
        e.version = static_cast<float>(version);
    });
}

Parsed<PlayerLeft> readPlayerLeft(std::string_view text) {
    return readObject<PlayerLeft>(text, [](Fields& f, PlayerLeft& e) {
        e.id = f.text("id", "");
        e.BS = f.flag("BS");
    });
}

Parsed<LeaderBoard> readLeaderBoard(std::string_view text) {
    return readObject<LeaderBoard>(text, [](Fields& f, LeaderBoard& e) {
        // A null pointer means either that the key is missing, which leaves data unset and is
        // valid, or that it is no array, which array() has already noted as a failure.
        const rapidjson::Value* rows = f.array("data");
        if (!rows) return;
        // Engages the optional before the loop, so an empty array gives an empty board and not an
        // absent one.
        e.data.emplace();
        e.data->reserve(rows->Size());
        for (rapidjson::SizeType i = 0; i < rows->Size(); ++i) {
            const std::string where = "data[" + std::to_string(i) + "]";
            // Fields looks members up by key, which RapidJSON permits on objects only, so the kind
            // is tested first.
            if (!(*rows)[i].IsObject()) {
                f.fail(where, "not an object");
                return;
            }
            // Each row has its own Fields and its own failure, which the outer reader does not
            // see. It has to be passed on to f below, or a bad row would be accepted.
            Fields row((*rows)[i]);
            LeaderBoard::Row r{row.text("PlayerName", ""), count(row, "wGame")};
            if (row.failed()) {
                // The reasons nest: a bad wGame in the fourth row gives "data[3]": "wGame": out of
                // range.
                f.fail(where, row.reason());
                return;
            }
            e.data->push_back(std::move(r));
        }
    });
}

Parsed<ReceiveMessage> readReceiveMessage(std::string_view text) {
    return readObject<ReceiveMessage>(text, [](Fields& f, ReceiveMessage& e) {
        e.msg = f.text("msg");
        e.name = f.text("name");
        e.pNo = seat(f, "pNo");
        const int emoji = f.integer("emoji", kAnyInt.first, kAnyInt.second);
        // With emoji missing or 0 the message is plain text and picture stays unset. Any other
        // value, not just 1, makes msg the frame name of a picture, and an unknown name refuses
        // the event.
        if (f.failed() || emoji == 0) return;
        e.picture = ChatPicture::fromFrameName(e.msg);
        if (!e.picture) f.fail("msg", "no chat picture");
    });
}

}  // namespace protocol
