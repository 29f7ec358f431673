#include "match/online_server.h"

#include "online/socket_utils.h"
#include "protocol/values.h"
#include "services/user_data.h"

namespace match {
namespace {

// Ludo is the one value tested for; any other Game goes out as Snakes.
protocol::Game wireGame(Game game) {
    return game == Game::Ludo ? protocol::Game::Ludo : protocol::Game::Snakes;
}

class NoServer final : public OnlineServer {
  public:
    void leaveGame() override {}
    bool leaveFriendsRoom() override { return false; }
    void askForRoom(const RoomAsk&) override {}
    void rejoinRoom() override {}
    void startFriendsRoom() override {}
    void rollDice() override {}
    void moveToken(rules::TokenIndex) override {}
    void endAutoPlay() override {}
};

/// The online client; it drops each request quietly while the connection is down.
class ClientServer final : public OnlineServer {
  public:
    void leaveGame() override { client().leaveGame(); }
    bool leaveFriendsRoom() override {
        // The result tells the caller whether a leave request went out, so the connection is
        // checked before sending.
        if (!client().isConnected()) return false;
        client().leaveRoomvsFriend();
        return true;
    }
    void askForRoom(const RoomAsk& ask) override {
        const protocol::Game game = wireGame(ask.game);
        if (ask.friendsRoom) {
            client().createRoom(ask.roomSize, game);
        } else {
            client().play(ask.roomSize, game);
        }
    }
    void rejoinRoom() override { client().ReConnectToRoom(); }
    void startFriendsRoom() override { client().vsFPlay(); }
    void rollDice() override { client().diceTouch(); }
    void moveToken(rules::TokenIndex token) override { client().coinTouch(ownSeat(), token); }
    void endAutoPlay() override { client().updateIsAuto(ownSeat()); }

  private:
    static SocketUtils& client() { return *SocketUtils::get(); }
    // Read from storage at each call, so a seat stored later is picked up; a missing "myNo" gives
    // seat 0.
    static rules::ServerSeat ownSeat() {
        return rules::ServerSeat{UserData::get()->getIntegerForKey("myNo", 0)};
    }
};

std::function<std::unique_ptr<OnlineServer>()>& factory() {
    static std::function<std::unique_ptr<OnlineServer>()> f;
    return f;
}

}  // namespace

void OnlineServer::reportComputerWin(Game game, int played, int won) {
    SocketUtils::get()->updateVsCPUwinAndPlay(played, won, wireGame(game));
}

std::unique_ptr<OnlineServer> offlineServer() {
    return std::make_unique<NoServer>();
}

std::unique_ptr<OnlineServer> serverFor(GameMode mode) {
    // Tested before the factory, so a replacement never reaches an offline match.
    if (mode != GameMode::Online) return offlineServer();
    if (factory()) return factory()();
    return std::make_unique<ClientServer>();
}

void useServerFactory(std::function<std::unique_ptr<OnlineServer>()> f) {
    factory() = std::move(f);
}

}  // namespace match
