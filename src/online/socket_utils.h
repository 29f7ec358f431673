#pragma once
// The connection to the game server and the connectivity probe.
#include <string>

#include "net/http_client.h"
#include "services/server_link.h"

class SocketUtils final : public ServerLink {
  public:
    /// The connection to the game server exists and is open; an absent connection is not connected.
    bool isConnected() const { return false; }
    static SocketUtils* SocketObject;
    static SocketUtils* get();

    /// The first connection sends the stored profile's login.
    static bool isLogInPending;
    /// The latest probe has answered, either way; cleared when a probe starts.
    static bool isInterNetChecked;

    /// The local seat and waiting-room slot of the opponent picture being downloaded; 100 is none.
    int picPlayerNo = 100;
    int picSlotNo = 100;
    /// The saved friends room's match is already running.
    bool isVsF = false;

    /// Starts the connectivity probe; nothing waits for it.
    void checkInterNet();
    void onHttpRequestCompleted(const net::HttpResponse& response);

    // Requests. There is no connection yet, so none can be sent: what the next connection must upload is
    // flagged instead.
    void logIn(const std::string& payload) override;
    void updatePlayerProfilePic(const std::string& payload) override;
    void updatePlayerCoin(int coins) override;

    int pictureSeat() const override { return picPlayerNo; }
    int pictureSlot() const override { return picSlotNo; }
    bool roomMatchRunning() const override { return isVsF; }

    // --- Match-play, chat, opponent-profile and match-restore events (match_events.cpp) ---
    /// Registers the match events' handlers on the open connection; connect() calls it.
    void registerMatchEvents();

    // --- Rejoin, friends-room, account and lobby-feed events (room_events.cpp) ---

  private:
    SocketUtils();
    net::RequestId probe_ = 0;
};
