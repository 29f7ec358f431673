#pragma once
// The events that the game server sends to the client: one struct per payload, its members named as
// the payload's keys (or, for a run of numbered keys, gathered in one member), with a reader (client)
// and a writer (server) for each.
//
// A payload is a JSON object, a bare number or the text true. A missing integer member reads as 0, a
// missing boolean as false, and a missing string as the empty text where the event says so; a payload
// that does not parse, has a member of another type, or holds a number outside its range is refused
// whole. A server seat is checked against the largest room (0 to 5); its place in the actual room is
// checked when it is turned into a local seat. The room snapshot "GI" is in snapshot.h.
// A writer trusts the values it is given: the reader at the other end is the one that checks them.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/event_names.h"
#include "protocol/parsed.h"
#include "protocol/values.h"
#include "rules/ludo/board.h"
#include "rules/seats.h"
#include "rules/types.h"

namespace protocol {

// The events whose payload is the text true and nothing else.
/// "OSC": the server has taken the connection.
struct ServerConfirm {
    static constexpr std::string_view kEvent = event::kServerConfirm;
};
/// "GS": the room is full and the match begins.
struct GameStart {
    static constexpr std::string_view kEvent = event::kGameStart;
};
/// "RD": the server has dismissed the room.
struct RoomDeleted {
    static constexpr std::string_view kEvent = event::kRoomDeleted;
};
/// "SNLCM": move the current Snakes & Ladders token by the last roll.
struct SnakesMove {
    static constexpr std::string_view kEvent = event::kSnakesMove;
};
/// "gameFinish": the match is over.
struct GameFinish {
    static constexpr std::string_view kEvent = event::kGameFinish;
};

/// "roomName": the room and the own server seat.
struct RoomName {
    static constexpr std::string_view kEvent = event::kRoomName;
    std::string rID;  ///< required
    rules::ServerSeat myNo;
    friend bool operator==(const RoomName&, const RoomName&) = default;
};

/// "OPI": the user ids of server seats 0 to 5, all six required ("0" for an empty seat).
struct OtherPlayers {
    static constexpr std::string_view kEvent = event::kOtherPlayers;
    std::array<std::string, rules::kMaxSeats> ids;  ///< "p1" .. "p6"
    friend bool operator==(const OtherPlayers&, const OtherPlayers&) = default;
};

/// "DP": a bare dice value, 1 to 6.
struct DicePoint {
    static constexpr std::string_view kEvent = event::kDicePoint;
    int value = 1;
    friend bool operator==(DicePoint, DicePoint) = default;
};

/// "curP": the bare server seat whose turn begins.
struct CurrentPlayer {
    static constexpr std::string_view kEvent = event::kCurrentPlayer;
    rules::ServerSeat seat;
    friend bool operator==(CurrentPlayer, CurrentPlayer) = default;
};

/// "setAuto": the bare server seat that the server plays for.
struct SetAuto {
    static constexpr std::string_view kEvent = event::kSetAuto;
    rules::ServerSeat seat;
    friend bool operator==(SetAuto, SetAuto) = default;
};

/// "CCMP": the own tokens that may move this roll; a token whose flag is missing or not 1 may not.
struct MovableCoins {
    static constexpr std::string_view kEvent = event::kMovableCoins;
    rules::ludo::TokenMask movable;  ///< "n0" .. "n3"
    friend bool operator==(MovableCoins, MovableCoins) = default;
};

/// "CT": the token that the server moves by the last roll.
struct CoinMove {
    static constexpr std::string_view kEvent = event::kCoinMove;
    rules::ServerSeat pNo;
    rules::TokenIndex pCNo;  ///< 0 .. 3
    friend bool operator==(CoinMove, CoinMove) = default;
};

/// "PW": a seat has finished or left.
struct PlayerWin {
    static constexpr std::string_view kEvent = event::kPlayerWin;
    rules::ServerSeat pNo;
    int pwNo = 0;         ///< finishing place counted from 0, 0 .. 5
    bool Result = false;  ///< the match is decided
    bool isLeave = false;
    friend bool operator==(PlayerWin, PlayerWin) = default;
};

/// "UI": one player's profile; missing texts read as empty, missing numbers as 0.
struct UserInfo {
    static constexpr std::string_view kEvent = event::kUserInfo;
    std::string id;  ///< "0": no player
    std::string name;
    Avatar pic;
    int country = 0;
    int lvlNo = 0;
    int winGame = 0;
    int winRate = 0;  ///< percent, 0 .. 100
    int coin = 0;     ///< balance
    friend bool operator==(const UserInfo&, const UserInfo&) = default;
};

/// "IRT": whether the saved room still exists, the payload compared as a whole text.
struct RoomCheck {
    static constexpr std::string_view kEvent = event::kRoomCheck;
    enum class Answer {
        LudoWaiting,    ///< "0": a Ludo friends room waiting to start
        SnakesWaiting,  ///< "1"
        LudoRunning,    ///< "true": a Ludo match under way
        SnakesRunning,  ///< "2"
        Gone,           ///< anything else
    };
    Answer answer = Answer::Gone;
    friend bool operator==(RoomCheck, RoomCheck) = default;
};

/// "MI": the own profile and counters after the login; missing texts read as empty, numbers as 0.
struct MyInfo {
    static constexpr std::string_view kEvent = event::kMyInfo;
    std::string id;
    std::string name;
    Avatar pic;
    int coin = 0;                                                         ///< balance
    int VCW = 0, VCPG = 0, OMPW = 0, OMPPG = 0, VFW = 0, VFPG = 0;        ///< Ludo wins and games
    int SVCW = 0, SVCPG = 0, SOMPW = 0, SOMPPG = 0, SVFW = 0, SVFPG = 0;  ///< Snakes & Ladders
    int LvlNo = 0;
    int Country = 0;
    friend bool operator==(const MyInfo&, const MyInfo&) = default;
};

/// "RNF": the answer to a join by code. A missing "join" is a refusal, a missing "RS" no seats, a
/// missing "LT" the classic rules; an accepted join needs "BV" as decimal text.
struct JoinAnswer {
    static constexpr std::string_view kEvent = event::kJoinAnswer;
    int join = 0;     ///< 1: joined
    std::string msg;  ///< the server's text for the player
    int RS = 0;       ///< seats of the room, 0 .. 6
    int BV = 0;       ///< entry amount; 0 for a refusal
    RuleMode LT = RuleMode::Classic;
    bool accepted() const { return join == 1; }
    friend bool operator==(const JoinAnswer&, const JoinAnswer&) = default;
};

/// "vFGS": the friends match begins, with the seat kinds in server-seat order; seats past the end of
/// the array are empty.
struct FriendGameStart {
    static constexpr std::string_view kEvent = event::kFriendGameStart;
    std::array<SeatType, rules::kMaxSeats> playMode{};
    FriendGameStart() { playMode.fill(SeatType::Empty); }
    friend bool operator==(const FriendGameStart&, const FriendGameStart&) = default;
};

/// "vsFRC": back in a friends waiting room; ids past the end of the array read as "0" (empty).
struct FriendRoomBack {
    static constexpr std::string_view kEvent = event::kFriendRoomBack;
    std::array<std::string, rules::kMaxSeats> pIDs;
    FriendRoomBack() { pIDs.fill("0"); }
    friend bool operator==(const FriendRoomBack&, const FriendRoomBack&) = default;
};

/// "WCU": coins and online wins to add, each 0 or more.
struct WinCoinUpdate {
    static constexpr std::string_view kEvent = event::kWinCoinUpdate;
    int coin = 0;
    int vsF = 0;
    int vsOMP = 0;
    int SvsF = 0;
    int SvsOMP = 0;
    friend bool operator==(WinCoinUpdate, WinCoinUpdate) = default;
};

/// "LV": the latest app version, 0 when missing.
struct LatestVersion {
    static constexpr std::string_view kEvent = event::kLatestVersion;
    static constexpr double kMaxVersion = 1e6;
    float version = 0;
    friend bool operator==(LatestVersion, LatestVersion) = default;
};

/// "TPLR": a player left the friends waiting room; "BS": the host may start.
struct PlayerLeft {
    static constexpr std::string_view kEvent = event::kPlayerLeft;
    std::string id;
    bool BS = false;
    friend bool operator==(const PlayerLeft&, const PlayerLeft&) = default;
};

/// "LBDATA": the leaderboard rows in the server's order; nothing when "data" is missing.
struct LeaderBoard {
    static constexpr std::string_view kEvent = event::kLeaderBoard;
    struct Row {
        std::string PlayerName;
        int wGame = 0;
        friend bool operator==(const Row&, const Row&) = default;
    };
    std::optional<std::vector<Row>> data;
    friend bool operator==(const LeaderBoard&, const LeaderBoard&) = default;
};

/// "RMSG": a chat message of another player. "msg" and "name" are required; with "emoji" other than 0
/// the message is the picture that "msg" names, and a name that is no chat picture is refused.
struct ReceiveMessage {
    static constexpr std::string_view kEvent = event::kReceiveMessage;
    std::string msg;
    std::string name;
    rules::ServerSeat pNo;
    std::optional<ChatPicture> picture;  ///< from "emoji" and "msg"
    friend bool operator==(const ReceiveMessage&, const ReceiveMessage&) = default;
};

/// Exactly the four characters true.
bool isTrue(std::string_view text);

// The payloads as the server writes them; each reads back as it was written.
std::string write(const ServerConfirm& e);
std::string write(const GameStart& e);
std::string write(const RoomDeleted& e);
std::string write(const SnakesMove& e);
std::string write(const GameFinish& e);
std::string write(const RoomName& e);
std::string write(const OtherPlayers& e);
std::string write(const DicePoint& e);
std::string write(const CurrentPlayer& e);
std::string write(const SetAuto& e);
std::string write(const MovableCoins& e);
std::string write(const CoinMove& e);
std::string write(const PlayerWin& e);
std::string write(const UserInfo& e);
/// A room that is gone is written as false.
std::string write(const RoomCheck& e);
std::string write(const MyInfo& e);
std::string write(const JoinAnswer& e);
std::string write(const FriendGameStart& e);
std::string write(const FriendRoomBack& e);
std::string write(const WinCoinUpdate& e);
std::string write(const LatestVersion& e);
std::string write(const PlayerLeft& e);
/// Without rows, "data" is left out.
std::string write(const LeaderBoard& e);
/// "emoji" is 1 for a picture, 0 for a text.
std::string write(const ReceiveMessage& e);

Parsed<ServerConfirm> readServerConfirm(std::string_view text);
Parsed<GameStart> readGameStart(std::string_view text);
Parsed<RoomDeleted> readRoomDeleted(std::string_view text);
Parsed<SnakesMove> readSnakesMove(std::string_view text);
Parsed<GameFinish> readGameFinish(std::string_view text);
Parsed<RoomName> readRoomName(std::string_view text);
Parsed<OtherPlayers> readOtherPlayers(std::string_view text);
/// A bare number, or a number sent as decimal text.
Parsed<DicePoint> readDicePoint(std::string_view text);
Parsed<CurrentPlayer> readCurrentPlayer(std::string_view text);
Parsed<SetAuto> readSetAuto(std::string_view text);
Parsed<MovableCoins> readMovableCoins(std::string_view text);
Parsed<CoinMove> readCoinMove(std::string_view text);
Parsed<PlayerWin> readPlayerWin(std::string_view text);
Parsed<UserInfo> readUserInfo(std::string_view text);
/// Never refused: what is not one of the four answers says the room is gone.
Parsed<RoomCheck> readRoomCheck(std::string_view text);
Parsed<MyInfo> readMyInfo(std::string_view text);
Parsed<JoinAnswer> readJoinAnswer(std::string_view text);
Parsed<FriendGameStart> readFriendGameStart(std::string_view text);
Parsed<FriendRoomBack> readFriendRoomBack(std::string_view text);
Parsed<WinCoinUpdate> readWinCoinUpdate(std::string_view text);
Parsed<LatestVersion> readLatestVersion(std::string_view text);
Parsed<PlayerLeft> readPlayerLeft(std::string_view text);
Parsed<LeaderBoard> readLeaderBoard(std::string_view text);
Parsed<ReceiveMessage> readReceiveMessage(std::string_view text);

}  // namespace protocol
