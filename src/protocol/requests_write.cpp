// The request payloads as the client writes them, keys in the order the server expects.
#include "protocol/json_out.h"
#include "protocol/requests.h"

namespace protocol {

namespace {

using json::Writer;

// Takes the common base by reference, so Play and CreateRoom share one layout, the one that
// readRoom expects. The writer is a named variable here, not a single chain, because the last
// member depends on the game.
std::string writeRoom(const RoomRequest& r) {
    Writer w;
    w.text("_id", r._id)
        .quoted("roomSize", r.roomSize)
        .quoted("bootvalue", r.bootvalue)
        .text("PM", gameText(r.PM));
    // Left out for Snakes & Ladders, where readRoom would ignore it. For Ludo it is written even
    // when it is Classic, the value that the reader would assume anyway.
    if (r.PM == Game::Ludo) w.quoted("LT", static_cast<int>(r.LT));
    return w.finish();
}

// An absent seat goes out as -1, which readRoomSeat turns back into an empty pNo; seat 0 is a real
// seat and must not stand for none.
std::string writeRoomSeat(const RoomSeat& r) {
    return Writer().text("room", r.room).quoted("pNo", r.pNo ? r.pNo->value : -1).text("uID", r.uID).finish();
}

}  // namespace

// The avatar is written from its text, so a number and a link take the same path and need no case
// of their own.
std::string write(const LogIn& r) {
    return Writer()
        .text("uID", r.uID)
        .text("uName", r.uName)
        .text("uPicLink", r.uPicLink.text)
        .quoted("Coin", r.Coin)
        .finish();
}

std::string write(const UpdateAllUserData& r) {
    return Writer()
        .text("uId", r.uId)
        .quoted("VCW", r.VCW)
        .quoted("TVC", r.TVC)
        .text("name", r.name)
        .text("pic", r.pic.text)
        .quoted("country", r.country)
        .quoted("lvl", r.lvl)
        .quoted("SVCW", r.SVCW)
        .quoted("STVC", r.STVC)
        .quoted("coin", r.coin)
        .finish();
}

// The write functions of Play and CreateRoom yield the same text for the same members; only the
// event name tells the server which was meant.
std::string write(const Play& r) {
    return writeRoom(r);
}
std::string write(const CreateRoom& r) {
    return writeRoom(r);
}

// The code is not measured here; one below six characters is written all the same and refused by
// readJoinRoom.
std::string write(const JoinRoom& r) {
    return Writer()
        .text("_id", r._id)
        .text("roomID", r.roomID)
        .text("PM", gameText(r.PM))
        .quoted("coin", r.coin)
        .finish();
}

std::string write(const FriendPlay& r) {
    return Writer().text("roomID", r.roomID).finish();
}

std::string write(const ReconnectToRoom& r) {
    return writeRoomSeat(r);
}
std::string write(const IsRoomThere& r) {
    return writeRoomSeat(r);
}
std::string write(const LeaveGame& r) {
    return writeRoomSeat(r);
}
std::string write(const LeaveFriendRoom& r) {
    return writeRoomSeat(r);
}

std::string write(const Dice& r) {
    return Writer().text("rID", r.rID).finish();
}

// The seat and the token are distinct types in the struct but plain numbers in the payload, hence
// the `.value` of each.
std::string write(const CoinTouch& r) {
    return Writer().text("rID", r.rID).quoted("pNo", r.pNo.value).quoted("pCoinNo", r.pCoinNo.value).finish();
}

std::string write(const UpdateIsAuto& r) {
    return Writer().text("rID", r.rID).quoted("pNo", r.pNo.value).finish();
}

// Nothing here ties "emoji" to "msg": the caller must give a name made by ChatPicture::frameName
// when the flag is set, or readSendMessage refuses the message.
std::string write(const SendMessage& r) {
    return Writer()
        .text("roomID", r.roomID)
        .text("name", r.name)
        .text("msg", r.msg)
        .quoted("pNo", r.pNo.value)
        .quotedFlag("emoji", r.emoji)
        .finish();
}

// The bare texts go out as they are, only mended where they are not UTF-8.
std::string write(const GetUserInfo& r) {
    // Mending lets the id pass the reader's UTF-8 test. Each bad byte becomes three, so a mended
    // id can be longer than the one given, and the reader's byte limit applies to the mended form.
    return repairUtf8(r.id);
}
// Must stay byte for byte what readGetLeaderBoard compares with.
std::string write(const GetLeaderBoard&) {
    return "data";
}
std::string write(const FriendList& r) {
    return repairUtf8(r.text);
}

// The flag is what separates the counts of the two games, so it is sent with every update and not
// only for one of them.
std::string write(const UpdateVsComputer& r) {
    return Writer()
        .text("uId", r.uId)
        .quoted("vsCompPlay", r.vsCompPlay)
        .quoted("vsCompWin", r.vsCompWin)
        .quotedFlag("isLudo", r.isLudo)
        .finish();
}

std::string write(const UpdateName& r) {
    return Writer().text("uId", r.uId).text("name", r.name).finish();
}

std::string write(const UpdateLevel& r) {
    return Writer().text("uId", r.uId).quoted("lvlNo", r.lvlNo).finish();
}

std::string write(const UpdateCoin& r) {
    return Writer().text("uId", r.uId).quoted("coin", r.coin).finish();
}

std::string write(const UpdatePicture& r) {
    return Writer().text("uId", r.uId).text("pic", r.pic.text).finish();
}

std::string write(const UpdateCountry& r) {
    return Writer().text("uId", r.uId).quoted("country", r.country).finish();
}

}  // namespace protocol
