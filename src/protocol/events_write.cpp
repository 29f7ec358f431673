// The event payloads as the server writes them, keys in the order in which the client's readers are
// described.
#include "protocol/events.h"
#include "protocol/json_out.h"

namespace protocol {

namespace {

using json::Writer;

// Has to match isTrue() byte for byte, as the readers compare without trimming.
constexpr std::string_view kTrue = "true";

}  // namespace

// This overload and the four below take an unnamed argument because the event has no data to
// write; the type serves only to choose the overload.
std::string write(const ServerConfirm&) {
    return std::string(kTrue);
}
std::string write(const GameStart&) {
    return std::string(kTrue);
}
std::string write(const RoomDeleted&) {
    return std::string(kTrue);
}
std::string write(const SnakesMove&) {
    return std::string(kTrue);
}
std::string write(const GameFinish&) {
    return std::string(kTrue);
}

// The constructor opens the object and finish() closes it and returns a string of its own, so
// chaining on a temporary Writer leaves nothing dangling.
std::string write(const RoomName& e) {
    return Writer().text("rID", e.rID).integer("myNo", e.myNo.value).finish();
}

std::string write(const OtherPlayers& e) {
    static constexpr std::array<const char*, rules::kMaxSeats> kKeys{"p1", "p2", "p3", "p4", "p5", "p6"};
    Writer w;
    // Empty ids are written as well: readOtherPlayers refuses a payload in which one of the keys
    // is missing.
    for (std::size_t k = 0; k < kKeys.size(); ++k) w.text(kKeys[k], e.ids[k]);
    return w.finish();
}

// A bare number, not an object: a throw of 6 is sent as the single character 6, which
// readDicePoint parses as a complete JSON document.
std::string write(const DicePoint& e) {
    return std::to_string(e.value);
}
// The zero-based seat number alone; readCurrentPlayer checks its range.
std::string write(const CurrentPlayer& e) {
    return std::to_string(e.seat.value);
}
std::string write(const SetAuto& e) {
    return std::to_string(e.seat.value);
}

std::string write(const MovableCoins& e) {
    static constexpr std::array<const char*, rules::ludo::kTokens> kKeys{"n0", "n1", "n2", "n3"};
    Writer w;
    for (int t = 0; t < rules::ludo::kTokens; ++t) {
        // Each token gets a key, 1 when it may move and 0 when not. Tokens 0 and 2 give
        // {"n0":1,"n1":0,"n2":1,"n3":0}.
        w.key(kKeys[static_cast<std::size_t>(t)]).integer(e.movable.has(rules::TokenIndex{t}) ? 1 : 0);
    }
    return w.finish();
}

std::string write(const CoinMove& e) {
    return Writer().integer("pNo", e.pNo.value).integer("pCNo", e.pCNo.value).finish();
}

// The two flags go out as JSON true and false; the reader's flag() refuses 0 and 1.
std::string write(const PlayerWin& e) {
    return Writer()
        .integer("pNo", e.pNo.value)
        .integer("pwNo", e.pwNo)
        .flag("Result", e.Result)
        .flag("isLeave", e.isLeave)
        .finish();
}

std::string write(const UserInfo& e) {
    return Writer()
        .text("id", e.id)
        .text("name", e.name)
        .text("pic", e.pic.text)
        .integer("country", e.country)
        .integer("lvlNo", e.lvlNo)
        .integer("winGame", e.winGame)
        .integer("winRate", e.winRate)
        .integer("coin", e.coin)
        .finish();
}

// The inverse of readRoomCheck. The switch has no default, which lets compilers warn about an
// enumerator added without a text.
std::string write(const RoomCheck& e) {
    switch (e.answer) {
        case RoomCheck::Answer::LudoWaiting:
            return "0";
        case RoomCheck::Answer::SnakesWaiting:
            return "1";
        case RoomCheck::Answer::LudoRunning:
            return std::string(kTrue);
        case RoomCheck::Answer::SnakesRunning:
            return "2";
        case RoomCheck::Answer::Gone:
            break;
    }
    // Reached for Gone. The reader has no case for this text and arrives at Gone because nothing
    // else matches.
    return "false";
}

std::string write(const MyInfo& e) {
    Writer w;
    w.text("id", e.id).text("name", e.name).text("pic", e.pic.text).integer("coin", e.coin);
    // The size is given by hand: an added entry needs it raised, and a size larger than the list
    // would leave a null key at the end for the loop to write. The list order is the key order in
    // the payload.
    const std::array<std::pair<const char*, int>, 14> counters{{
        {"VCW", e.VCW},
        {"VCPG", e.VCPG},
        {"OMPW", e.OMPW},
        {"OMPPG", e.OMPPG},
        {"VFW", e.VFW},
        {"VFPG", e.VFPG},
        {"SVCW", e.SVCW},
        {"SVCPG", e.SVCPG},
        {"SOMPW", e.SOMPW},
        {"SOMPPG", e.SOMPPG},
        {"SVFW", e.SVFW},
        {"SVFPG", e.SVFPG},
        {"LvlNo", e.LvlNo},
        {"Country", e.Country},
    }};
    for (const auto& [key, value] : counters) w.integer(key, value);
    return w.finish();
}

// BV is sent as a string of digits, so an entry of 500 becomes "BV":"500"; readJoinAnswer reads it
// with text() and would refuse a JSON number. LT goes out as the number of its enumerator.
std::string write(const JoinAnswer& e) {
    return Writer()
        .integer("join", e.join)
        .text("msg", e.msg)
        .integer("RS", e.RS)
        .text("BV", std::to_string(e.BV))
        .integer("LT", static_cast<int>(e.LT))
        .finish();
}

std::string write(const FriendGameStart& e) {
    Writer w;
    w.key("playMode").beginArray();
    // One number per seat in seat order, with no seat skipped, since the reader assigns the kinds
    // by index. Renumbering SeatType would change the payload.
    for (SeatType kind : e.playMode) w.integer(static_cast<int>(kind));
    return w.endArray().finish();
}

std::string write(const FriendRoomBack& e) {
    Writer w;
    w.key("pIDs").beginArray();
    // Empty ids are written too, to keep the later ones at their seat's index. Bytes that are not
    // UTF-8 are replaced by the Writer, so such an id does not come back unchanged.
    for (const std::string& id : e.pIDs) w.text(id);
    return w.endArray().finish();
}

std::string write(const WinCoinUpdate& e) {
    return Writer()
        .integer("coin", e.coin)
        .integer("vsF", e.vsF)
        .integer("vsOMP", e.vsOMP)
        .integer("SvsF", e.SvsF)
        .integer("SvsOMP", e.SvsOMP)
        .finish();
}

std::string write(const LatestVersion& e) {
    // The float widens to double, so 1.1 appears with extra digits, as about 1.10000002; the
    // reader's cast back to float restores the same value. A version that is not finite is written
    // as 0.
    return Writer().real("version", e.version).finish();
}

std::string write(const PlayerLeft& e) {
    return Writer().text("id", e.id).flag("BS", e.BS).finish();
}

std::string write(const LeaderBoard& e) {
    Writer w;
    // Keeps an absent board apart from an empty one: unset data gives {}, an engaged but empty
    // list gives {"data":[]}, and readLeaderBoard restores the same difference.
    if (e.data) {
        w.key("data").beginArray();
        for (const LeaderBoard::Row& row : *e.data) {
            // Each row closes its own object here, because finish() closes only the outermost one.
            w.beginObject().text("PlayerName", row.PlayerName).integer("wGame", row.wGame).endObject();
        }
        w.endArray();
    }
    return w.finish();
}

// The picture itself is not written; emoji only says that there is one. The reader finds it again
// from msg, so msg must hold the frame name whenever picture is set, or the client refuses the
// message.
std::string write(const ReceiveMessage& e) {
    return Writer()
        .text("msg", e.msg)
        .text("name", e.name)
        .integer("pNo", e.pNo.value)
        .integer("emoji", e.picture ? 1 : 0)
        .finish();
}

}  // namespace protocol
