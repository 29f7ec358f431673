#pragma once
// What the services tell the game server, and the little they read of the online client, without knowing
// the client: the rewarded-ad credit and the Facebook sign-in report through it. The online client
// implements it and the app registers it; with none registered nothing is sent.
#include <string>

class ServerLink {
  public:
    virtual ~ServerLink() = default;
    static ServerLink* current;

    /// "LI": signs the player in; `payload` is the JSON object of the login.
    virtual void logIn(const std::string& payload) = 0;
    /// "PPP": the player's new picture; `payload` is the JSON object with "uId" and "pic".
    virtual void updatePlayerProfilePic(const std::string& payload) = 0;
    /// "UPC": the player's new coin balance. When it cannot be sent, the client flags the profile for the
    /// next connection instead.
    virtual void updatePlayerCoin(int coins) = 0;

    /// Where the opponent picture asked for next belongs: its local seat and its waiting-room slot; 100 (or
    /// anything out of range) is none.
    virtual int pictureSeat() const = 0;
    virtual int pictureSlot() const = 0;
    /// The saved friends room's match is already running, so its waiting room is left alone.
    virtual bool roomMatchRunning() const = 0;
};
