#pragma once
// A game server that records what an online match asks of it, put in place of the online client for the
// matches built while it is installed.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "match/online_server.h"

namespace match::testing {

class RecordingServer final : public OnlineServer {
  public:
    explicit RecordingServer(std::vector<std::string>& sent) : sent_(sent) {}
    void leaveGame() override { sent_.emplace_back("LG"); }
    bool leaveFriendsRoom() override {
        sent_.emplace_back("LRvsF");
        return true;
    }
    void reportComputerWin(Game, int, int) override { sent_.emplace_back("UVCWP"); }
    void askForRoom(const RoomAsk& ask) override {
        sent_.push_back(std::string(ask.friendsRoom ? "vsFriendCreateRoom " : "play ") +
                        std::to_string(ask.roomSize));
    }
    void rejoinRoom() override { sent_.emplace_back("RC"); }
    void startFriendsRoom() override { sent_.emplace_back("vsFriendPlay"); }
    void rollDice() override { sent_.emplace_back("dice"); }
    void moveToken(rules::TokenIndex token) override {
        sent_.push_back("PCT " + std::to_string(token.value));
    }
    void endAutoPlay() override { sent_.emplace_back("UIA"); }

  private:
    std::vector<std::string>& sent_;
};

/// Installs a recording server for as long as it lives.
class RecordedServer {
  public:
    RecordedServer() {
        useServerFactory([this] { return std::make_unique<RecordingServer>(sent); });
    }
    ~RecordedServer() { useServerFactory({}); }
    RecordedServer(const RecordedServer&) = delete;
    RecordedServer& operator=(const RecordedServer&) = delete;
    /// What was sent since the last call.
    std::vector<std::string> take() { return std::exchange(sent, {}); }
    std::vector<std::string> sent;
};

}  // namespace match::testing
