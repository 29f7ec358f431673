#pragma once
// How services reach the scene on screen without knowing it: each lobby implements LobbyView and each match
// MatchView, and registers itself while it lives. A service asks only after checking that the current scene
// is that lobby's or match's.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "rules/ludo/board.h"
#include "rules/seats.h"
#include "rules/snakes/board.h"
#include "rules/types.h"

namespace engine {
class Node;
}

/// One row of the leaderboard: a player and the games won.
struct LeaderboardRow {
    std::string name;
    int wins = 0;
    friend bool operator==(const LeaderboardRow&, const LeaderboardRow&) = default;
};

class LobbyView {
  public:
    virtual ~LobbyView();
    // Registered by address in `current`: a copy would be a second view that never registered.
    LobbyView(const LobbyView&) = delete;
    LobbyView& operator=(const LobbyView&) = delete;
    /// The lobby that was built last, or null once it is gone.
    static LobbyView* current;
    /// Writes the coin balance into the lobby's coin labels.
    virtual void showCoins(const std::string& text) = 0;
    /// The label at which the coin sparkle plays, or null.
    virtual engine::Node* coinAnchor() = 0;
    /// The node that scheduled lobby work (the consent check) runs on.
    virtual engine::Node* lobbyLayer() = 0;
    /// Shows the player's own downloaded picture (a file) on the top bar's round avatar, at the avatar's
    /// size.
    virtual void showProfilePicture(const std::string& /*path*/) {}

    // --- Online: what the game server's answers ask of the lobby on screen; each does nothing by default ---
    /// The connection is confirmed: opens the online panel whose card was tapped while offline (ONLINE
    /// MULTIPLAYER or PLAY WITH FRIENDS) with the back button; nothing when no such card is pending.
    virtual void openPendingOnlinePanel() {}
    /// The player's own tap found no network: pops the no-network picture for a moment.
    virtual void showNoNetwork() {}
    /// The saved room still exists: shows the rejoin popup for a Ludo room (`ludoRoom`) or a Snakes &
    /// Ladders room; its Yes opens that game's match.
    virtual void showRejoinPopup(bool /*ludoRoom*/) {}
    /// The saved room is gone: closes the rejoin popup.
    virtual void hideRejoinPopup() {}
    /// The friends room refused the join: enables JOIN again and toasts the server's text as it came.
    virtual void joinRefused(const std::string& /*text*/) {}
    /// A Snakes & Ladders friends room took the player, the seats and entry already stored: writes the
    /// default board and starts the Snakes & Ladders match online (also from the Ludo lobby, when the player
    /// switched lobbies while the join was on its way).
    virtual void startJoinedSnakesMatch() {}
    /// The leaderboard's rows, in the server's order: replaces the list's rows.
    virtual void showLeaderboard(const std::vector<LeaderboardRow>& /*rows*/) {}
    /// The server announced the latest app version (GameUtils::latestVersion): the first lobby after the
    /// splash offers the update popup, naming that version, when it is newer than this build and the popup
    /// has not been offered yet.
    virtual void latestVersionKnown() {}

  protected:
    LobbyView();
};

// What the online client hands to the match on screen. Every value is checked and every seat already turned
// into a local seat (the local player at 0); per-seat arrays are indexed by local seat, and entries past the
// board's seats are unused.

/// "GS": the match begins. Seat kinds are already in GameUtils::playerMode.
struct OnlineStart {
    std::array<bool, rules::kMaxSeats> human{};
    /// A downloaded opponent picture (a file) to show on a seat, or empty for the built-in avatar.
    std::array<std::string, rules::kMaxSeats> picture;
};

/// "PW": a seat has finished, left, or the match is decided.
struct OnlineFinish {
    rules::LocalSeat seat;
    int place = 0;  ///< counted from 0, below the board's seats
};

/// "RMSG": a chat message at a seat.
struct ChatMessage {
    rules::LocalSeat seat;
    std::string name;
    std::string text;
    /// A known chat picture's frame name; empty for a typed text.
    std::string pictureFrame;
};

/// "UI": an opponent's profile, for its seat.
struct OpponentInfo {
    rules::LocalSeat seat;
    std::string id;
    std::string name;
    /// The built-in avatar to show (1 for an unknown one); nothing leaves the avatar as it is, when its
    /// picture comes as a download or the board shows none.
    std::optional<int> avatar;
    int country = 0;  ///< a country number in range, 0 for none
    int coins = 0;
    int level = 0;
    int wins = 0;
    int winRate = 0;
};

/// "UI" in a friends waiting room: a player to seat in the first free slot.
struct WaitingPlayer {
    std::string id;
    std::string name;
    int avatar = 1;  ///< a built-in avatar, 1 for an unknown one or a picture that comes as a download
};

/// A seat's name and avatar in a snapshot. Declared outside it: a member initialiser of a class nested in
/// the snapshot is not yet usable where the snapshot's own optional member asks whether it can be built,
/// and clang then takes it for one that cannot.
struct SnapshotFace {
    std::string name;
    int avatar = 1;
    std::string picture;  ///< a downloaded picture file, or empty
};

/// "GI": the whole state of a running match, already in local seats and the local board frame.
struct MatchSnapshot {
    int seats = 4;
    RuleMode rule = RuleMode::Classic;
    std::array<SeatType, rules::kMaxSeats> kind{};
    std::array<bool, rules::kMaxSeats> finished{};
    /// The local seat that took each place, from the winner at 0; nothing for a place not yet taken.
    std::array<std::optional<rules::LocalSeat>, rules::kMaxSeats> places{};
    std::array<bool, rules::kMaxSeats> left{};
    std::array<bool, rules::kMaxSeats> hasKilled{};
    /// Ludo tokens; a token that the server did not send stands in its yard.
    std::array<std::array<rules::ludo::TokenPos, rules::ludo::kTokens>, rules::kMaxSeats> ludo{};
    /// Snakes & Ladders tokens; off the board when not sent.
    std::array<rules::snakes::Square, rules::kMaxSeats> snakes{};
    int dice = 0;  ///< the last roll, 0 before the first
    bool friendsRoom = false;
    /// Names and avatars, only when the player came back through the rejoin popup.
    using Face = SnapshotFace;
    std::optional<std::array<Face, rules::kMaxSeats>> faces;

    MatchSnapshot() {
        kind.fill(SeatType::Empty);
        snakes.fill(rules::snakes::Square::offBoard());
    }
};

class MatchView {
  public:
    virtual ~MatchView();
    // Registered by address in `current`: a copy would be a second view that never registered.
    MatchView(const MatchView&) = delete;
    MatchView& operator=(const MatchView&) = delete;
    /// The match that was built last, or null once it is gone.
    static MatchView* current;
    /// Seats on the board; seat avatars are numbered from 0, the local player's.
    virtual int boardSeats() const = 0;
    /// Slots of the friends waiting room, numbered from 0.
    virtual int waitingSlots() const = 0;
    /// Shows a downloaded picture (a file) on a seat's avatar or in a waiting-room slot, scaled to `width`
    /// design units wide. Callers pass only seats and slots in range.
    virtual void showSeatPicture(int seat, const std::string& path, float width) = 0;
    virtual void showWaitingSlotPicture(int slot, const std::string& path, float width) = 0;

    /// The play mode the match was built with.
    virtual int gameMode() const = 0;
    /// The app went to the background during an online match: mark it for rejoining and stop what moves.
    virtual void suspendForReconnect() = 0;
    /// The player left for the store page from the rate-us popup.
    virtual bool rateOpened() const = 0;
    /// The scene number of this match's game, and of the lobby it returns to.
    virtual int matchScene() const = 0;
    virtual int lobbyScene() const = 0;

    // --- Online play: the server drives the match. Each operation does nothing by default. ---
    /// The own seat is known: lays out the seats.
    virtual void createPlayer() {}
    /// A friends room: the waiting room shows the room code.
    virtual void showRoomCode(const std::string& /*code*/) {}
    /// Hides the waiting room, enables home, chat and emoji, reveals the human seats and plays the start
    /// sound.
    virtual void onlineGameStart(const OnlineStart& /*start*/) {}
    /// Sets the turn ring to 0 % and stops it.
    virtual void resetTurnRing() {}
    /// Enables or disables the dice button.
    virtual void onlineSetDiceEnabled(bool /*enabled*/) {}
    /// Plays the roll with the server's value, as local play does.
    virtual void onlineDiceTouchCall(int /*value*/) {}
    /// The seat whose turn begins: highlight, dice position and the 10 s turn ring.
    virtual void onlineSetDiceColor(rules::LocalSeat /*seat*/) {}
    /// The seat whose turn it is; nothing before the first turn.
    virtual std::optional<rules::LocalSeat> currentTurnSeat() const { return std::nullopt; }
    /// Ludo: marks the own movable tokens and lets the player tap one.
    virtual void onlineCheckCoinMovePosiblity(rules::ludo::TokenMask /*movable*/) {}
    /// Ludo: restarts the 10 s turn ring at the current seat; when it runs out it calls setIsAuto.
    virtual void onlineStartTurnRing() {}
    /// Ludo: moves a token by the current dice value without deciding finish, extra roll or turn.
    virtual void onlinePlayerCoinTouch(rules::LocalSeat /*seat*/, rules::TokenIndex /*token*/) {}
    /// Snakes & Ladders: moves the current seat's token by the last roll, with snakes and ladders.
    virtual void onlineafterDiceTouch() {}
    /// A seat finished: records and shows its place; builds the result overlay 1 s later when the local
    /// player finished while two or more others are still racing.
    virtual void onlinePlayerWin(const OnlineFinish& /*finish*/) {}
    /// A seat left: records its place and clears the seat (tokens back to the yard, leave marker).
    virtual void onlinePlayerLeave(const OnlineFinish& /*finish*/) {}
    /// The match is decided: records the place, ends the match and (re)builds the result overlay.
    virtual void onlineResult(const OnlineFinish& /*finish*/) {}
    /// Shows the room-dismissed overlay.
    virtual void showRoomDismissed() {}
    /// The server plays for the local player: marks auto-play and pulses the badge.
    virtual void setIsAuto() {}
    /// Shows a chat bubble at the seat; a text also goes into the chat history and closes the typed chat.
    virtual void showChatMessage(const ChatMessage& /*message*/) {}
    /// Writes an opponent's name on its seat and, unless it comes as a download, its built-in avatar.
    virtual void showOpponent(const OpponentInfo& /*info*/) {}
    /// Seats a player in the first free waiting-room slot and manages START; gives the slot, or nothing when
    /// the player already has one or every slot is taken.
    virtual std::optional<int> takeWaitingSlot(const WaitingPlayer& /*player*/) { return std::nullopt; }
    /// Back after a reconnect: clears the reconnect mark and enables home, chat and emoji.
    virtual void onlineRejoined() {}
    /// Back after a reconnect with the server's state: stops what moves and sets the whole match from it,
    /// including what the start would have done (seats revealed, waiting room hidden, auto-play cleared).
    /// Places shown before are cleared first, so each place shows once however often it comes; place 0
    /// shows as 1.
    virtual void applySnapshot(const MatchSnapshot& /*snapshot*/) {}
    /// Back in a friends waiting room: rebuilds it, showing the room code.
    virtual void rebuildWaitingRoom(const std::string& /*code*/) {}

    // --- The online client's connection and friends-room calls; each does nothing by default ---
    /// The match was marked for rejoining its room when the app went to the background.
    virtual bool needsReconnect() const { return false; }
    /// Shows or hides the reconnecting notice.
    virtual void showReconnecting(bool /*shown*/) {}
    /// A player left the friends waiting room: the slot that holds `id` shows "invite" again and is free.
    virtual void freeWaitingSlot(const std::string& /*id*/) {}
    /// The friends room's host may start, or no longer.
    virtual void setStartEnabled(bool /*enabled*/) {}

  protected:
    MatchView();
};
