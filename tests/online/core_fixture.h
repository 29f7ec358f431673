#pragma once
// The online client's connection, requests and lobby feeds against a game server's wire end in this
// process, with a real engine (running scene, actions), the services' scripted host, a router whose
// factories only record, and a lobby and a match on screen that record what they are asked.
#include <rapidjson/document.h>

#include <boost/asio/io_context.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../engine/engine_fixture.h"
#include "../services/service_fixture.h"
#include "engine/core/scene.h"
#include "net/socket_io_server.h"
#include "online/socket_utils.h"
#include "services/config.h"
#include "services/game_utils.h"
#include "services/http.h"
#include "services/user_data.h"
#include "services/views.h"

namespace core_testing {

class CoreLobby : public engine::Layer, public LobbyView {
  public:
    void showCoins(const std::string&) override {}
    engine::Node* coinAnchor() override { return nullptr; }
    engine::Node* lobbyLayer() override { return this; }
    void openPendingOnlinePanel() override { calls.emplace_back("pending panel"); }
    void showNoNetwork() override { calls.emplace_back("no network"); }
    void showRejoinPopup(bool ludo) override { calls.emplace_back(ludo ? "rejoin ludo" : "rejoin snakes"); }
    void hideRejoinPopup() override { calls.emplace_back("rejoin hidden"); }
    void joinRefused(const std::string& text) override { calls.push_back("refused " + text); }
    void startJoinedSnakesMatch() override { calls.emplace_back("start snakes"); }
    void showLeaderboard(const std::vector<LeaderboardRow>& shown) override {
        rows = shown;
        calls.emplace_back("rows");
    }
    void latestVersionKnown() override { calls.emplace_back("version"); }

    std::vector<std::string> calls;
    std::vector<LeaderboardRow> rows;
};

class CoreMatch : public engine::Layer, public MatchView {
  public:
    int boardSeats() const override { return 4; }
    int waitingSlots() const override { return 3; }
    void showSeatPicture(int, const std::string&, float) override {}
    void showWaitingSlotPicture(int, const std::string&, float) override {}
    int gameMode() const override { return static_cast<int>(GameMode::Online); }
    void suspendForReconnect() override {}
    bool rateOpened() const override { return false; }
    int matchScene() const override { return static_cast<int>(scene); }
    int lobbyScene() const override { return static_cast<int>(SceneId::LudoLobby); }
    bool needsReconnect() const override { return reconnect; }
    void showReconnecting(bool shown) override { calls.emplace_back(shown ? "reconnecting" : "reconnected"); }
    void onlineSetDiceEnabled(bool on) override { calls.emplace_back(on ? "dice on" : "dice off"); }
    void onlineGameStart(const OnlineStart& start) override {
        std::string humans;
        for (int seat = 0; seat < 4; ++seat) humans += start.human[static_cast<size_t>(seat)] ? 'H' : '-';
        calls.push_back("start " + humans);
    }
    void freeWaitingSlot(const std::string& id) override { calls.push_back("free " + id); }
    void setStartEnabled(bool on) override { calls.emplace_back(on ? "start on" : "start off"); }

    SceneId scene = SceneId::LudoMatch;
    bool reconnect = false;
    std::vector<std::string> calls;
};

class OnlineCore : public engine::testing::EngineFixture {
  protected:
    void SetUp() override;
    void TearDown() override;

    static SocketUtils& client() { return *SocketUtils::get(); }
    static UserData& store() { return *UserData::get(); }

    /// The router switches to an empty scene and notes the switch as "scene,a".
    void recordRouter();
    /// Shows a lobby or a match of that scene, as the router would have.
    CoreLobby& showLobby(SceneId scene);
    CoreMatch& showMatch(SceneId scene);

    /// A server on a loopback port that confirms each connection with `confirm` ("OSC") when it is set.
    void startServer(std::string confirm = "true");
    /// Probes and connects, and waits until the server has the connection.
    void connectToServer();
    /// Moves the server, the probe, the connection and the frames on until `done`; false after a bound far
    /// beyond what working code needs.
    bool until(const std::function<bool()>& done);
    /// Moves everything on for a few frames, long enough for what should not come.
    void settle();
    void serverSends(std::string_view event, std::string_view data);

    /// The payload texts of what the server received of this event, in order.
    std::vector<std::string> received(std::string_view event) const;
    /// The names of every event the server received, in order.
    std::vector<std::string> receivedNames() const;

    ServiceSetup services_;
    boost::asio::io_context context_;
    std::unique_ptr<net::SocketIoServer> server_;
    std::string confirm_;
    std::vector<net::ConnectionId> connections_;
    int disconnects_ = 0;
    std::vector<std::pair<std::string, std::string>> events_;
    std::vector<std::string> routed_;
    std::shared_ptr<engine::Scene> scene_;
    std::shared_ptr<CoreLobby> lobby_;
    std::shared_ptr<CoreMatch> match_;
};

}  // namespace core_testing
