/*
 * Holds the wire text of the game server's events, so that senders, handler registration and
 * payload structs share one spelling. SocketUtils::on() copies a name into a std::string when it
 * registers a handler, and the structs in events.h expose theirs as kEvent. Client and server meet
 * only through this text: a literal changed on one side still compiles, but its event no longer
 * reaches a handler.
 */
#pragma once
// The names of the game server's events, each written once: what the client sends and what it handles.
#include <string_view>

namespace protocol::event {

// Requests, client to server.
inline constexpr std::string_view kLogIn = "LI";
inline constexpr std::string_view kUpdateAllUserData = "UAD";
inline constexpr std::string_view kPlay = "play";
inline constexpr std::string_view kCreateRoom = "vsFriendCreateRoom";
inline constexpr std::string_view kJoinRoom = "vsFriendJoinRoom";
inline constexpr std::string_view kFriendPlay = "vsFriendPlay";
inline constexpr std::string_view kReconnectToRoom = "RC";
inline constexpr std::string_view kIsRoomThere = "RAvi";
inline constexpr std::string_view kLeaveGame = "LG";
inline constexpr std::string_view kLeaveFriendRoom = "LRvsF";
inline constexpr std::string_view kDice = "dice";
// Reports the player's choice only; the token that moves is named by the server in "CT".
inline constexpr std::string_view kCoinTouch = "PCT";
inline constexpr std::string_view kUpdateIsAuto = "UIA";
inline constexpr std::string_view kSendMessage = "SMSG";
inline constexpr std::string_view kGetUserInfo = "GUI";
inline constexpr std::string_view kGetLeaderBoard = "getLeaderBoardData";
inline constexpr std::string_view kUpdateVsComputer = "UVCWP";
inline constexpr std::string_view kUpdateName = "UN";
inline constexpr std::string_view kUpdateLevel = "ULNo";
inline constexpr std::string_view kUpdateCoin = "UPC";
inline constexpr std::string_view kUpdatePicture = "PPP";
// A whole name of its own, not a short form of "PCT", so names must be compared in full.
inline constexpr std::string_view kUpdateCountry = "PC";
inline constexpr std::string_view kFriendList = "FL";

// Events, server to client, in the order in which the client registers its handlers.
inline constexpr std::string_view kServerConfirm = "OSC";
inline constexpr std::string_view kRoomName = "roomName";
inline constexpr std::string_view kGameStart = "GS";
inline constexpr std::string_view kDicePoint = "DP";
inline constexpr std::string_view kCurrentPlayer = "curP";
inline constexpr std::string_view kMovableCoins = "CCMP";
inline constexpr std::string_view kCoinMove = "CT";
// Also sent when a seat leaves, so the payload's isLeave and Result tell a departure, a finish and
// a decided match apart.
inline constexpr std::string_view kPlayerWin = "PW";
inline constexpr std::string_view kOtherPlayers = "OPI";
inline constexpr std::string_view kUserInfo = "UI";
inline constexpr std::string_view kGameInfo = "GI";
// Its payload is no plain boolean: "true" is a running Ludo match, while "1" is a waiting Snakes &
// Ladders room.
inline constexpr std::string_view kRoomCheck = "IRT";
inline constexpr std::string_view kMyInfo = "MI";
// Carries acceptance as well as refusal: join == 1 means the player is in.
inline constexpr std::string_view kJoinAnswer = "RNF";
inline constexpr std::string_view kFriendGameStart = "vFGS";
inline constexpr std::string_view kFriendRoomBack = "vsFRC";
inline constexpr std::string_view kRoomDeleted = "RD";
inline constexpr std::string_view kWinCoinUpdate = "WCU";
inline constexpr std::string_view kLatestVersion = "LV";
inline constexpr std::string_view kPlayerLeft = "TPLR";
inline constexpr std::string_view kSnakesMove = "SNLCM";
inline constexpr std::string_view kLeaderBoard = "LBDATA";
inline constexpr std::string_view kReceiveMessage = "RMSG";
inline constexpr std::string_view kGameFinish = "gameFinish";
// Starts auto-play for a seat; "UIA" is the client's report that the seat is back.
inline constexpr std::string_view kSetAuto = "setAuto";

}  // namespace protocol::event
