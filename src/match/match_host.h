#pragma once
// What the shared match panels (quit popup, result overlay, rate-us popup, rules help, notices, back
// handling) need of the match scene they sit on. Each match scene (Ludo, Snakes & Ladders) implements
// MatchHost once and hands itself to the panels it owns; a panel never outlives its host.
//
// Seats here are local seats: the local player always sits at seat 0.
#include <string>

#include "rules/types.h"
#include "services/scene_id.h"

namespace engine {
class Node;
}

namespace match {

/// The game a match plays. It decides the lobby that every exit returns to, the statistics keys that
/// the exits and the result book, and the small layout and sound differences of the shared panels.
enum class Game { Ludo, Snakes };

/// One seat as the result podium and the name plates show it.
struct SeatView {
    std::string name;
    /// Colour number 0..11 of the seat's tokens (picks the podium token picture).
    int colour = 0;
    SeatType kind = SeatType::Empty;
    /// The seat's avatar: a sprite-sheet frame, or the path of a downloaded picture file.
    std::string avatar;
};

/// Panels that the match scene owns itself and that the back handling only asks about.
enum class ScenePanel {
    EmojiPanel,         ///< the emoji and phrase panel
    TypedChat,          ///< the typed-chat overlay
    PlayerCard,         ///< the player info card
    WaitingRoom,        ///< the online waiting room (random match or friends room)
    LeaveConfirmation,  ///< the friends room's leave confirmation; absent outside a friends room
};

/// The requests to the game server that the shared panels send. The online client implements it; each
/// call is dropped quietly while the connection is down, and the panels act locally as if it was sent.
class MatchServer {
  public:
    virtual ~MatchServer() = default;
    /// Leaves the running online match ("LG").
    virtual void leaveGame() = 0;
    /// Leaves the friends waiting room before its start ("LRvsF"); false when the request could not be sent.
    virtual bool leaveFriendsRoom() = 0;
    /// Reports the games against the computer of `game`, played and won, after a win ("UVCWP").
    virtual void reportComputerWin(Game game, int played, int won) = 0;
};

class MatchHost {
  public:
    virtual ~MatchHost() = default;

    virtual Game game() const = 0;
    virtual GameMode playMode() const = 0;

    /// The layer that the overlays are added to; delayed work of the panels runs on it too.
    virtual engine::Node& matchLayer() = 0;

    /// Seats on the board (Ludo 4, 5 or 6; Snakes & Ladders 2 to 4); seat numbers below it are valid.
    virtual int seatCount() const = 0;
    /// Any seat number gives an answer; one outside 0..seatCount()-1 gives an empty seat.
    virtual SeatView seat(int seat) const = 0;
    /// The seat that took finishing place `place` (0 is first), or -1 while that place is undecided or
    /// `place` is out of range.
    virtual int seatAtPlace(int place) const = 0;
    /// Set once the match is decided for everybody (no WATCH any more).
    virtual bool isGameOver() const = 0;
    /// A seat has been given the turn (online: the server has named one).
    virtual bool turnBegun() const = 0;

    /// Stops (true) or resumes (false) the match's own actions and timers while a popup covers it.
    virtual void setMatchPaused(bool paused) = 0;
    /// Enables or disables the dice button.
    virtual void setDiceEnabled(bool enabled) = 0;

    /// A panel of the scene is open (visible or at scale 1). A panel the scene lacks is never open, and
    /// opening or closing it does nothing.
    virtual bool isPanelOpen(ScenePanel panel) const = 0;
    /// Closes it (invisible, scale 0). The shared panels close the typed chat only on the back key and
    /// when the result overlay comes up online, and never close the waiting room.
    virtual void closePanel(ScenePanel panel) = 0;
    /// Opens it (visible, scale 1). Used for the leave confirmation only.
    virtual void openPanel(ScenePanel panel) = 0;

    /// The local seat is being auto-played (badge shown or flag set).
    virtual bool isAutoPlay() const = 0;
    /// Ends auto-play for the local seat: hides the badge and tells the server.
    virtual void endAutoPlay() = 0;

    /// The game server's requests (dropped by the client while it is not connected).
    virtual MatchServer& server() = 0;
};

}  // namespace match
