#pragma once
// The online flow that both matches share: the room request of a new match, the waiting room, whose turn
// it is, the turn ring and auto-play, the dice tap, finishes and leavers with the result overlay, the
// reconnect notice, the room-dismissed notice, going to the background and the common half of a restored
// snapshot. What a game draws differently comes through OnlineBoard.
//
// Seats here are local seats (the local player at 0); the online client has turned the server's seats.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "match/online_server.h"
#include "match/turn_ring.h"
#include "match/waiting_room.h"
#include "rules/seats.h"
#include "services/views.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace match {

class MatchHost;
class MatchLedger;
class ReconnectNotice;
class RoomDismissedNotice;

/// What the online flow asks of the game's board.
class OnlineBoard {
  public:
    virtual ~OnlineBoard() = default;
    /// The seat highlight, the dice at the seat and, on the local seat's turn, the hint arrow.
    virtual void showTurnStart(int seat) = 0;
    /// Where the turn ring stands at a seat, and the seat's bright colour that tints it.
    virtual engine::Vec2 ringAt(int seat) const = 0;
    virtual engine::Color3B brightColour(int seat) const = 0;
    /// Writes the finishing number (1 for the winner) on a seat, replacing one written before.
    virtual void showPlaceNumber(int seat, int number, bool sound) = 0;
    /// Empties the seat of a player who left.
    virtual void clearSeat(int seat) = 0;
    /// Shows a downloaded picture (a file) as a seat's avatar, `width` units wide.
    virtual void showSeatPicture(int seat, const std::string& path, float width) = 0;
    /// The avatar of a seat in its round frame, or null where the board shows none (5 and 6 seats).
    virtual engine::Sprite* seatAvatar(int seat) const = 0;
    /// Shows the seats that a started match plays with and hides the others.
    virtual void revealSeats(const std::array<bool, rules::kMaxSeats>& human) = 0;
    /// Stops what moves on the board (tokens, dice, arrow, delayed re-layouts).
    virtual void freezeBoard() = 0;
};

/// Where the two games' online flows differ.
struct OnlineOptions {
    Game game = Game::Ludo;
    int seats = 4;  ///< seats on the board
    /// The turn ring restarts when the movable tokens arrive (Ludo) rather than at the turn's start.
    bool ringAtChoice = true;
};

class OnlineMatch {
  public:
    OnlineMatch(MatchHost& host, OnlineBoard& board, MatchLedger& ledger, OnlineOptions options);
    OnlineMatch(const OnlineMatch&) = delete;
    OnlineMatch& operator=(const OnlineMatch&) = delete;
    ~OnlineMatch();

    bool online() const;
    OnlineServer& server() { return *server_; }

    /// The constructor's request: back into the saved room, nothing for a joiner by code, a new friends
    /// room, or a random room. True when the seats are to be built at once (the rejoin).
    bool requestRoom();

    /// Builds the turn ring and the auto badge once the seats exist.
    void buildRing(engine::Node& layer, const TurnRingLook& look, engine::Vec2 badgeAt);
    TurnRing* ring() const { return ring_.get(); }

    // The server's turn.
    void startTurn(rules::LocalSeat seat);
    /// Restarts the ring at the current seat (the movable tokens of a Ludo roll have arrived).
    void restartRing();
    void resetRing();
    std::optional<rules::LocalSeat> currentSeat() const { return current_; }
    bool ownTurn() const { return current_ && current_->value == 0; }
    /// The ring ran out: auto-play, on the local seat's turn only.
    void ringRanOut();
    void markAuto();
    bool isAuto() const;
    /// A tap of the local player while auto-played ends auto-play and tells the server; true when it did.
    bool endAutoByTap();
    /// The dice tap: ends auto-play, or on the own turn sends the roll once. True when the roll was sent.
    bool diceTapped();

    // Finishes, leavers and the result.
    void finish(const OnlineFinish& finish);
    void leave(const OnlineFinish& finish);
    void result(const OnlineFinish& finish);
    int seatAtPlace(int place) const;
    bool isGameOver() const { return over_; }
    bool hasFinished(int seat) const;
    /// The result overlay is asked for (replacing one shown); the match's result is booked once.
    std::function<void()> showResult;

    // The room.
    void gameStarted(const OnlineStart& start);
    void applySnapshot(const MatchSnapshot& snapshot);
    /// The app went to the background: on return the room is asked for again (see needsReconnect).
    void markForReconnect() { needsReconnect_ = true; }
    /// Marks for reconnecting, stores the room for a rejoin and freezes the board.
    void suspend();
    void showReconnecting(bool shown);
    /// Set when the app went to the background; cleared when the room is back.
    bool needsReconnect() const { return needsReconnect_; }
    void rejoined();
    void showRoomDismissed();

    // The waiting room; absent outside an online match.
    WaitingRoom* waitingRoom() const { return waiting_.get(); }
    bool waitingRoomShown() const;
    void rebuildWaitingRoom(const std::string& code);
    std::optional<int> takeWaitingSlot(const WaitingPlayer& player);

    /// The waiting room and its leave confirmation as the back handling sees them; other panels are the
    /// scene's and never open here.
    bool isPanelOpen(ScenePanel panel) const;
    void closePanel(ScenePanel panel);
    void openPanel(ScenePanel panel);

    /// Null outside an online match.
    ReconnectNotice* reconnectNotice() const { return reconnect_.get(); }
    RoomDismissedNotice* roomDismissedNotice() const { return dismissed_.get(); }

  private:
    void buildWaitingRoom();
    void resetPlaces();
    void later(float seconds, std::function<void()> fn);

    MatchHost& host_;
    OnlineBoard& board_;
    MatchLedger& ledger_;
    OnlineOptions options_;
    std::unique_ptr<OnlineServer> server_;
    std::unique_ptr<TurnRing> ring_;
    std::unique_ptr<WaitingRoom> waiting_;
    std::unique_ptr<ReconnectNotice> reconnect_;
    std::unique_ptr<RoomDismissedNotice> dismissed_;
    std::shared_ptr<engine::Node> timer_;
    std::optional<rules::LocalSeat> current_;
    std::array<std::optional<rules::LocalSeat>, rules::kMaxSeats> places_{};
    std::array<bool, rules::kMaxSeats> finished_{};
    int placesShown_ = 0;
    bool over_ = false;
    bool rollSent_ = false;
    bool needsReconnect_ = false;
};

}  // namespace match
