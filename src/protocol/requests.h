#pragma once
// The requests that the client sends to the game server: one struct per payload, its members named as
// the payload's keys, with a writer (client) and a reader (server) for each.
//
// A written payload is a JSON object whose values are all strings, in the key order of its struct; two
// requests carry a bare text instead ("GUI", "getLeaderBoardData") and "FL" carries its text as given.
// A reader refuses a payload whole when it does not parse, a member is missing or not a string, or a
// number is not decimal text or lies outside its range. Members that are not the request's are ignored.
// A writer trusts the values it is given: the reader at the other end is the one that checks them.
#include <optional>
#include <string>
#include <string_view>

#include "protocol/event_names.h"
#include "protocol/parsed.h"
#include "protocol/values.h"
#include "rules/types.h"

namespace protocol {

/// "LI": the login. "uPicLink" is an avatar number or a picture link.
struct LogIn {
    static constexpr std::string_view kEvent = event::kLogIn;
    std::string uID;
    std::string uName;
    Avatar uPicLink;
    int Coin = 0;  ///< balance
    friend bool operator==(const LogIn&, const LogIn&) = default;
};

/// "UAD": the whole profile, after changes made offline.
struct UpdateAllUserData {
    static constexpr std::string_view kEvent = event::kUpdateAllUserData;
    std::string uId;
    int VCW = 0;  ///< Ludo wins against the computer
    int TVC = 0;  ///< Ludo games against the computer
    std::string name;
    Avatar pic;
    int country = 0;
    int lvl = 1;
    int SVCW = 0;  ///< Snakes & Ladders wins against the computer
    int STVC = 0;  ///< Snakes & Ladders games against the computer
    int coin = 0;  ///< balance
    friend bool operator==(const UpdateAllUserData&, const UpdateAllUserData&) = default;
};

/// The room asked for by "play" and "vsFriendCreateRoom". "LT" is sent for a Ludo room only; a Ludo
/// request without it reads as Classic.
struct RoomRequest {
    std::string _id;
    int roomSize = 4;   ///< kMinRoomSize .. kMaxRoomSize
    int bootvalue = 0;  ///< entry amount
    Game PM = Game::Ludo;
    RuleMode LT = RuleMode::Classic;
    friend bool operator==(const RoomRequest&, const RoomRequest&) = default;
};
/// "play": a random online room.
struct Play : RoomRequest {
    static constexpr std::string_view kEvent = event::kPlay;
};
/// "vsFriendCreateRoom": a friends room created by this player.
struct CreateRoom : RoomRequest {
    static constexpr std::string_view kEvent = event::kCreateRoom;
};

/// "vsFriendJoinRoom": joins a friends room by its code, with the balance for the server to judge.
struct JoinRoom {
    static constexpr std::string_view kEvent = event::kJoinRoom;
    std::string _id;
    std::string roomID;  ///< the code as typed, at least six characters
    Game PM = Game::Ludo;
    int coin = 0;  ///< balance
    friend bool operator==(const JoinRoom&, const JoinRoom&) = default;
};

/// "vsFriendPlay": the host starts the friends room.
struct FriendPlay {
    static constexpr std::string_view kEvent = event::kFriendPlay;
    std::string roomID;
    friend bool operator==(const FriendPlay&, const FriendPlay&) = default;
};

/// The room, the own seat and the player, as "RC", "RAvi", "LG" and "LRvsF" carry them. The seat is
/// "-1" when the player holds none.
struct RoomSeat {
    std::string room;
    std::optional<rules::ServerSeat> pNo;
    std::string uID;
    friend bool operator==(const RoomSeat&, const RoomSeat&) = default;
};
/// "RC": back into the room after the connection was lost.
struct ReconnectToRoom : RoomSeat {
    static constexpr std::string_view kEvent = event::kReconnectToRoom;
};
/// "RAvi": does the saved room still exist?
struct IsRoomThere : RoomSeat {
    static constexpr std::string_view kEvent = event::kIsRoomThere;
};
/// "LG": leaves a match.
struct LeaveGame : RoomSeat {
    static constexpr std::string_view kEvent = event::kLeaveGame;
};
/// "LRvsF": leaves a friends waiting room.
struct LeaveFriendRoom : RoomSeat {
    static constexpr std::string_view kEvent = event::kLeaveFriendRoom;
};

/// "dice": asks for a roll.
struct Dice {
    static constexpr std::string_view kEvent = event::kDice;
    std::string rID;
    friend bool operator==(const Dice&, const Dice&) = default;
};

/// "PCT": the token chosen to move.
struct CoinTouch {
    static constexpr std::string_view kEvent = event::kCoinTouch;
    std::string rID;
    rules::ServerSeat pNo;
    rules::TokenIndex pCoinNo;  ///< 0 .. 3
    friend bool operator==(const CoinTouch&, const CoinTouch&) = default;
};

/// "UIA": the player is back from auto-play.
struct UpdateIsAuto {
    static constexpr std::string_view kEvent = event::kUpdateIsAuto;
    std::string rID;
    rules::ServerSeat pNo;
    friend bool operator==(const UpdateIsAuto&, const UpdateIsAuto&) = default;
};

/// "SMSG": a chat message. With "emoji" set, "msg" names one of the chat pictures.
struct SendMessage {
    static constexpr std::string_view kEvent = event::kSendMessage;
    std::string roomID;
    std::string name;
    std::string msg;
    rules::ServerSeat pNo;
    bool emoji = false;
    friend bool operator==(const SendMessage&, const SendMessage&) = default;
};

/// "GUI": asks for one player's profile; the payload is the bare user id ("0" for an empty seat).
struct GetUserInfo {
    static constexpr std::string_view kEvent = event::kGetUserInfo;
    std::string id;
    friend bool operator==(const GetUserInfo&, const GetUserInfo&) = default;
};

/// "getLeaderBoardData": the payload is the bare text "data".
struct GetLeaderBoard {
    static constexpr std::string_view kEvent = event::kGetLeaderBoard;
    friend bool operator==(GetLeaderBoard, GetLeaderBoard) = default;
};

/// "UVCWP": the games against the computer, of Ludo ("isLudo" "1") or of Snakes & Ladders ("0").
struct UpdateVsComputer {
    static constexpr std::string_view kEvent = event::kUpdateVsComputer;
    std::string uId;
    int vsCompPlay = 0;
    int vsCompWin = 0;
    bool isLudo = true;
    friend bool operator==(const UpdateVsComputer&, const UpdateVsComputer&) = default;
};

/// "UN": the player's new name.
struct UpdateName {
    static constexpr std::string_view kEvent = event::kUpdateName;
    std::string uId;
    std::string name;
    friend bool operator==(const UpdateName&, const UpdateName&) = default;
};

/// "ULNo": the player's level.
struct UpdateLevel {
    static constexpr std::string_view kEvent = event::kUpdateLevel;
    std::string uId;
    int lvlNo = 1;
    friend bool operator==(const UpdateLevel&, const UpdateLevel&) = default;
};

/// "UPC": the player's new balance.
struct UpdateCoin {
    static constexpr std::string_view kEvent = event::kUpdateCoin;
    std::string uId;
    int coin = 0;
    friend bool operator==(const UpdateCoin&, const UpdateCoin&) = default;
};

/// "PPP": the player's avatar, a number or a picture link.
struct UpdatePicture {
    static constexpr std::string_view kEvent = event::kUpdatePicture;
    std::string uId;
    Avatar pic;
    friend bool operator==(const UpdatePicture&, const UpdatePicture&) = default;
};

/// "PC": the player's country.
struct UpdateCountry {
    static constexpr std::string_view kEvent = event::kUpdateCountry;
    std::string uId;
    int country = 0;
    friend bool operator==(const UpdateCountry&, const UpdateCountry&) = default;
};

/// "FL": a text passed on as it is given.
struct FriendList {
    static constexpr std::string_view kEvent = event::kFriendList;
    std::string text;
    friend bool operator==(const FriendList&, const FriendList&) = default;
};

std::string write(const LogIn& r);
std::string write(const UpdateAllUserData& r);
std::string write(const Play& r);
std::string write(const CreateRoom& r);
std::string write(const JoinRoom& r);
std::string write(const FriendPlay& r);
std::string write(const ReconnectToRoom& r);
std::string write(const IsRoomThere& r);
std::string write(const LeaveGame& r);
std::string write(const LeaveFriendRoom& r);
std::string write(const Dice& r);
std::string write(const CoinTouch& r);
std::string write(const UpdateIsAuto& r);
std::string write(const SendMessage& r);
std::string write(const GetUserInfo& r);
std::string write(const GetLeaderBoard& r);
std::string write(const UpdateVsComputer& r);
std::string write(const UpdateName& r);
std::string write(const UpdateLevel& r);
std::string write(const UpdateCoin& r);
std::string write(const UpdatePicture& r);
std::string write(const UpdateCountry& r);
std::string write(const FriendList& r);

Parsed<LogIn> readLogIn(std::string_view text);
Parsed<UpdateAllUserData> readUpdateAllUserData(std::string_view text);
Parsed<Play> readPlay(std::string_view text);
Parsed<CreateRoom> readCreateRoom(std::string_view text);
/// A code shorter than six characters is refused.
Parsed<JoinRoom> readJoinRoom(std::string_view text);
Parsed<FriendPlay> readFriendPlay(std::string_view text);
Parsed<ReconnectToRoom> readReconnectToRoom(std::string_view text);
Parsed<IsRoomThere> readIsRoomThere(std::string_view text);
Parsed<LeaveGame> readLeaveGame(std::string_view text);
Parsed<LeaveFriendRoom> readLeaveFriendRoom(std::string_view text);
Parsed<Dice> readDice(std::string_view text);
Parsed<CoinTouch> readCoinTouch(std::string_view text);
Parsed<UpdateIsAuto> readUpdateIsAuto(std::string_view text);
/// A picture message whose "msg" names no chat picture is refused.
Parsed<SendMessage> readSendMessage(std::string_view text);
/// Any text in valid UTF-8 up to kMaxIdBytes.
Parsed<GetUserInfo> readGetUserInfo(std::string_view text);
/// Exactly "data".
Parsed<GetLeaderBoard> readGetLeaderBoard(std::string_view text);
Parsed<UpdateVsComputer> readUpdateVsComputer(std::string_view text);
Parsed<UpdateName> readUpdateName(std::string_view text);
Parsed<UpdateLevel> readUpdateLevel(std::string_view text);
Parsed<UpdateCoin> readUpdateCoin(std::string_view text);
Parsed<UpdatePicture> readUpdatePicture(std::string_view text);
Parsed<UpdateCountry> readUpdateCountry(std::string_view text);
/// Any text in valid UTF-8 up to kMaxPayloadBytes.
Parsed<FriendList> readFriendList(std::string_view text);

}  // namespace protocol
