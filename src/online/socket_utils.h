#pragma once
// The app's one connection to the game server: the connectivity probe that comes before it, the requests
// that go out on it and the handlers of the events that come in. Everything runs on the main thread: the
// frame loop polls the connection, which runs the handlers from inside poll().
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/http_client.h"
#include "net/socket_io_client.h"
#include "protocol/requests.h"
#include "protocol/values.h"
#include "rules/types.h"
#include "services/server_link.h"

namespace engine {
class Scene;
}

class SocketUtils final : public ServerLink {
  public:
    static SocketUtils* SocketObject;
    /// The one client, made on first use and kept for the whole run.
    static SocketUtils* get();

    /// The first connection sends the stored profile's login.
    static bool isLogInPending;
    /// The latest probe has answered, either way; cleared when a probe starts.
    static bool isInterNetChecked;

    /// The seat whose tokens a snapshot is laying out; 100 is none.
    int playerNo = 100;
    /// The local seat and waiting-room slot of the opponent picture being downloaded; 100 is none.
    int picPlayerNo = 100;
    int picSlotNo = 100;
    /// The saved friends room's match is already running.
    bool isVsF = false;
    /// The connection to the game server; null when there is none. Replacing or dropping it closes the old
    /// connection, and nothing of it arrives afterwards.
    std::unique_ptr<net::SocketIoClient> client;

    /// The connection exists and is open.
    bool isConnected() const;
    /// Moves the connection on and delivers what it brought. Once a connection exists the frame loop does
    /// this by itself; a test without one calls it.
    void poll();

    // --- Probe and connection ---
    /// Starts the connectivity probe on the player's or the app's behalf; nothing waits for it. A pending
    /// retry gives way to it.
    void checkInterNet();
    void onHttpRequestCompleted(const net::HttpResponse& response);
    /// Opens a new connection, closing the old one, and registers every event's handler on it.
    void connect();
    /// "OSC": the server took the connection. Rejoins the room of an online match, or counts the player as
    /// online; then reopens the lobby panel that waited, uploads offline changes ("UAD") and logs in ("LI").
    void onSocketConnect(const std::string& text);
    // The connection's own callbacks.
    void onConnect();
    void onMessage(const std::string& text);
    /// Probes again, and an online match's dice wait for the server.
    void onClose();
    /// The player is offline; a toast says the server was not found.
    void onError(const std::string& text);
    /// A new room starts from nothing: clears the room flags that the rejoin check set, and isVsF.
    void clearRoomFlags();

    // --- Requests (requests.cpp). Each goes out only while connected; otherwise it is dropped, and a
    // report of coins, profile or statistics flags the whole profile ("isUpdateData") for the next
    // connection instead. Values that the server needs besides those given come from the settings. ---
    /// "LI"; `payload` as the sign-in screens write it, checked and written again.
    void logIn(const std::string& payload) override;
    void logIn(const protocol::LogIn& login);
    /// "UAD": the stored profile and counters; sent, it clears "isUpdateData".
    void updateAllUserDataWhenConnectToInterNet();
    /// What "UAD" and the stored profile's "LI" carry, each value within what the server takes.
    static protocol::UpdateAllUserData storedProfile();
    static protocol::LogIn storedLogIn();
    /// "play": a random room of `roomSize` for the stored entry (and, in Ludo, rule mode).
    void play(int roomSize, protocol::Game game);
    /// "vsFriendCreateRoom": a friends room of `roomSize`, created here.
    void createRoom(int roomSize, protocol::Game game);
    /// "vsFriendJoinRoom": joins the friends room `code` for `game`; its answer starts that game.
    void joinRoom(const std::string& code, protocol::Game game);
    /// "vsFriendPlay": the host starts the stored friends room.
    void vsFPlay();
    /// "RC": back into the stored room. Hides the match's reconnecting notice; sent, the next snapshot
    /// is a restore ("isReconnecting").
    void ReConnectToRoom();
    /// "RAvi": does the stored room still exist?
    void isRoomThere();
    /// "LG" and "LRvsF": leaves the match or the friends waiting room; sent, the stored room is forgotten.
    void leaveGame();
    void leaveRoomvsFriend();
    /// "dice": asks for the roll.
    void diceTouch();
    /// "PCT": the own token chosen.
    void coinTouch(rules::ServerSeat seat, rules::TokenIndex token);
    /// "UIA": the seat is back from auto-play.
    void updateIsAuto(rules::ServerSeat seat);
    /// "SMSG": a chat message.
    void sendMsg(const protocol::SendMessage& message);
    /// "GUI": asks for a player's profile.
    void getUserInfo(const std::string& id);
    /// "getLeaderBoardData".
    void getLeaderBoardDetails();
    /// "UVCWP": games against the computer played (this one included) and won, of Ludo or of Snakes &
    /// Ladders.
    void updateVsCPUwinAndPlay(int played, int won, protocol::Game game);
    /// "UN", "ULNo", "UPC", "PC": the player's new name, level, balance, country.
    void updatePlayerName(const std::string& name);
    void updateLvlNo(int level);
    void updatePlayerCoin(int coins) override;
    void updatePlayerCountry(int country);
    /// "PPP"; `payload` as the profile writes it, checked and written again.
    void updatePlayerProfilePic(const std::string& payload) override;
    /// "FL": the text as given.
    void FBFriendList(const std::string& text);

    int pictureSeat() const override { return picPlayerNo; }
    int pictureSlot() const override { return picSlotNo; }
    bool roomMatchRunning() const override { return isVsF; }

    // --- Match-play, chat, opponent-profile and match-restore events (match_events.cpp) ---
    /// Registers the match events' handlers on the open connection; connect() calls it.
    void registerMatchEvents();
    // Each handler takes the event's raw payload text. A payload that does not read, or names a seat,
    // token or place outside the room, is ignored whole with a log line. Only a match that plays online
    // hears of the room; one against the computer or on one device is left alone.
    /// "roomName": stores the room and the own seat, and lays out the match's seats.
    void roomName(const std::string& text);
    /// "OPI": stores the opponents' ids and asks for each profile.
    void otherPlayerInformation(const std::string& text);
    /// "GS": starts the match and sets a friends room's prize.
    void gameStart(const std::string& text);
    /// "DP": the server's roll.
    void dicePoint(const std::string& text);
    /// "curP": the seat whose turn begins.
    void setCurPlayerTurn(const std::string& text);
    /// "CCMP": Ludo, the own tokens that may move.
    void checkCoinMovePosibleRunAction(const std::string& text);
    /// "CT": Ludo, the token that moves.
    void serverCoinTouch(const std::string& text);
    /// "PW": a seat finished or left, or the match is decided.
    void playerWin(const std::string& text);
    /// "UI": an opponent's profile.
    void userInformation(const std::string& text);
    /// "GI": the match's state after a reconnect.
    void gameInformation(const std::string& text);
    /// "vsFRC": back in a friends waiting room.
    void vsFReconnect(const std::string& text);
    /// "RD": the server dismissed the room.
    void RoomDelete(const std::string& text);
    /// "SNLCM": Snakes & Ladders, the current token moves by the last roll.
    void SNLCoinMove(const std::string& text);
    /// "RMSG": a chat message.
    void reciveMsg(const std::string& text);
    /// "gameFinish": back to the Ludo lobby.
    void gameIsFinish(const std::string& text);
    /// "setAuto": the server plays for a seat.
    void setAutoPlayer(const std::string& text);
    /// Lets profile answers fill the waiting room again; runs a while after a snapshot.
    void setIsVsFfalse() { isVsF = false; }

    // --- Rejoin, friends-room, account and lobby-feed events (room_events.cpp, account_events.cpp) ---
    // Each handler takes the event's raw payload text; one that does not read is ignored whole with a log
    // line.
    /// "IRT": whether the stored room still exists; offers the rejoin or forgets the room.
    void isRoomAvilable(const std::string& text);
    /// "RNF": the answer to a join by code; shows the refusal, or starts the joined game when this client
    /// asked for the join and a lobby is still on screen.
    void roomNotFound(const std::string& text);
    /// "vFGS": the friends match begins with the server's seat kinds.
    void vsFGameStart(const std::string& text);
    /// "TPLR": a player left the friends waiting room of the online match on screen.
    void thisPlayerLeaveGame(const std::string& text);
    /// "MI": the own profile and counters after the login.
    void myInformation(const std::string& text);
    /// "WCU": coins and online wins credited by the server.
    void winCoinUpdate(const std::string& text);
    /// "LV": the latest app version.
    void appLatestVersion(const std::string& text);
    /// "LBDATA": the leaderboard rows.
    void leaderBoardData(const std::string& text);

  private:
    SocketUtils();
    using Handler = void (SocketUtils::*)(const std::string& text);
    /// Registers a member as the handler of `event` on the current connection.
    void on(std::string_view event, Handler handler);
    void registerOwnEvents();
    /// Starts a probe; `askedByPlayer` when a tap or the app asked rather than a retry or a close.
    void probe(bool askedByPlayer);
    void probeFailed();
    void scheduleRetry();
    void cancelRetry();
    /// Sends one event; false when not connected or the client refused it.
    bool send(std::string_view event, const std::string& payload) const;
    /// Sends a report of coins, profile or statistics; dropped, it flags the profile for the next connection.
    void report(std::string_view event, const std::string& payload);
    /// Forgets the stored room: its id, the own seat, the opponents and "ReJoin".
    static void forgetRoom();
    static protocol::RoomSeat storedRoomSeat();

    net::RequestId probe_ = 0;
    bool probeAskedByPlayer_ = false;
    /// The scene on which the one pending probe retry runs.
    std::weak_ptr<engine::Scene> retryScene_;
    /// The game of the join by code that waits for its answer.
    std::optional<protocol::Game> pendingJoin_;
};
