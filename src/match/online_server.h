#pragma once
// The requests of a match, typed. The online client carries them to the game server and drops each one
// quietly while the connection is down; a match on this device gets a server that sends only the account's
// report of a win against the computer.
#include <functional>
#include <memory>
#include <string>

#include "match/match_host.h"
#include "rules/types.h"

namespace match {

/// What a new online match asks the server for; the entry and the rule mode come from the settings.
struct RoomAsk {
    bool friendsRoom = false;  ///< a new friends room ("vsFriendCreateRoom") instead of a random one ("play")
    int roomSize = 4;
    Game game = Game::Ludo;
    friend bool operator==(const RoomAsk&, const RoomAsk&) = default;
};

class OnlineServer : public MatchServer {
  public:
    /// Sent through the online client whatever the match's play mode: the win belongs to the account.
    void reportComputerWin(Game game, int played, int won) override;
    virtual void askForRoom(const RoomAsk& ask) = 0;
    /// Back into the saved room ("RC"); the server answers with the match's state.
    virtual void rejoinRoom() = 0;
    /// START of a friends room ("vsFriendPlay").
    virtual void startFriendsRoom() = 0;
    /// The own roll ("dice").
    virtual void rollDice() = 0;
    /// The own token to move ("PCT").
    virtual void moveToken(rules::TokenIndex token) = 0;
    /// The local player has left auto-play ("UIA").
    virtual void endAutoPlay() = 0;
};

/// The server of a match on this device: it sends nothing of a room.
std::unique_ptr<OnlineServer> offlineServer();
/// The server of a match in `mode`: the online client for an online match.
std::unique_ptr<OnlineServer> serverFor(GameMode mode);

/// Replaces the online client for the matches built from now on (a recording server in tests); an empty
/// function puts the online client back.
void useServerFactory(std::function<std::unique_ptr<OnlineServer>()> factory);

}  // namespace match
