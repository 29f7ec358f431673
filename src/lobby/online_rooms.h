#pragma once
// A lobby's way onto the game server: the ONLINE MULTIPLAYER and PLAY WITH FRIENDS panels behind their
// cards, and the toast; the no-network notice is the shell's. A card opens its panel while the player is
// online; offline it starts the probe, and a lobby that waits for the connection opens the card's panel when
// the server confirms it. Every way a panel opens (a tap, the return from a match, the confirmation) starts
// the pulses of its own chosen buttons.
#include <memory>
#include <string>

#include "lobby/friends_panel.h"
#include "lobby/online_panel.h"
#include "rules/types.h"

namespace lobby {

class LobbyNotice;
class LobbyShell;

struct OnlineRoomsLook {
    OnlinePanelLook online;
    FriendsPanelLook friends;
    /// A card tapped offline opens its panel when the connection comes up.
    bool waitsForConnection = true;
    /// An online card hides the banner on tall screens too.
    bool hidesBannerAlways = false;
};

const OnlineRoomsLook& ludoOnlineRooms();
const OnlineRoomsLook& snakesOnlineRooms();

class OnlineRooms {
  public:
    /// Built hidden on `lobby`, whose back button `shell` holds. `onBackdrop` is the panels' backdrop tap,
    /// `enterMatch` leaves for the match once a room is written (Ludo's rule mode already stored).
    OnlineRooms(engine::Node& lobby, LobbyShell& shell, OnlineRoomsLook look,
                std::function<void()> onBackdrop, std::function<void()> enterMatch);
    ~OnlineRooms();
    // Its buttons call back into it by address.
    OnlineRooms(const OnlineRooms&) = delete;
    OnlineRooms& operator=(const OnlineRooms&) = delete;

    /// The online or friends card, past the shell's version gate.
    void cardTapped(int card);
    /// Back from an online match: its panel (the friends one after a friends room) with its rule mode.
    void reopenAfterMatch(bool friendsRoom, RuleMode mode);
    /// The server confirmed the connection: the panel whose card waited opens, as its card would.
    void openPending();
    /// A probe the player asked for found no network.
    void showNoNetwork() const;
    /// The server refused the join: its text in the toast, and JOIN again.
    void joinRefused(const std::string& text);
    void toast(const std::string& text);

    bool isOpen() const;
    void close();
    /// The card (2 or 3) whose panel waits for the connection; 0 for none.
    int pendingCard() const { return pendingCard_; }
    OnlinePanel& online() const { return *online_; }
    FriendsPanel& friends() const { return *friends_; }
    LobbyNotice& toastNotice() const { return *toast_; }
    LobbyNotice& networkNotice() const;

  private:
    void open(int card, RuleMode mode);
    /// Offline: the back button goes again and the probe starts; the card waits when this lobby waits.
    void wait(int card, RuleMode mode);

    OnlineRoomsLook look_;
    LobbyShell& shell_;
    std::unique_ptr<LobbyNotice> toast_;
    std::unique_ptr<OnlinePanel> online_;
    std::unique_ptr<FriendsPanel> friends_;
    int pendingCard_ = 0;
    RuleMode pendingMode_ = RuleMode::Classic;
};

}  // namespace lobby
