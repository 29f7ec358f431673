#pragma once
// How services reach the scene on screen without knowing it: each lobby implements LobbyView and each match
// MatchView, and registers itself while it lives. A service asks only after checking that the current scene
// is that lobby's or match's.
#include <string>

namespace engine {
class Node;
}

class LobbyView {
  public:
    virtual ~LobbyView();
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

  protected:
    LobbyView();
};

class MatchView {
  public:
    virtual ~MatchView();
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

  protected:
    MatchView();
};
