/*
 * Runs the online client against a Socket.IO server in the same process and records what reaches
 * either end. A test calls startServer, which also points the client's configuration at it, then
 * connectToServer. Nothing moves by itself: until and settle poll the server's context, the HTTP
 * client and the online client in turn. Server callbacks fill connections_, disconnects_ and
 * events_, while the lobby, the match and routed_ show what was asked of the screen. GameUtils and
 * static flags outlive a test, so SetUp restores known values.
 */
#include "core_fixture.h"

#include <fmt/format.h>

namespace core_testing {

namespace {
/// A request's one argument travels as a JSON string that holds the payload text.
std::string argumentText(const std::string& data) {
    rapidjson::Document document;
    document.Parse(data.c_str(), data.size());
    // A malformed argument becomes a marker text that holds the raw data, so the event is still
    // recorded and a failing comparison shows what came.
    if (document.HasParseError() || !document.IsString()) return "<not a text: " + data + ">";
    // Built with the length, so a text with a zero character inside is not cut short.
    return {document.GetString(), document.GetStringLength()};
}
}  // namespace

void OnlineCore::SetUp() {
    EngineFixture::SetUp();
    ASSERT_EQ(files_->ensureWritableDir(), std::nullopt);
    scene_ = engine::Node::make<engine::Scene>();
    director().runWithScene(scene_);
    SocketUtils& socket = client();
    socket.client.reset();
    socket.isVsF = false;
    SocketUtils::isLogInPending = false;
    GameUtils& game = *GameUtils::get();
    game.curScene = static_cast<int>(SceneId::Splash);
    game.isPWF = game.isPWFJoiner = game.isRejoinInGame = false;
    game.isLudoLobby = true;
    game.latestVersion = 1.0f;
    for (const char* key :
         {"isOnline", "isUpdateData", "isLogIn", "isReconnecting", "ReJoin", "isChangePic"}) {
        store().setBoolForKey(key, false);
    }
    store().setStringForKey("myID", "me-1");
    store().setStringForKey("PlayerName", "Asha");
    store().setStringForKey("roomID", " ");
    store().setStringForKey("entryAmount", "0");
    store().setIntegerForKey("myNo", -1);
    for (const char* key : {"Coin", "totalPlayVsF", "StotalPlayVsF", "vsOMPWin", "vsOVsFWin", "SvsOMPWin",
                            "SvsOVsFWin", "pwfTotalPlayer", "Country"}) {
        store().setIntegerForKey(key, 0);
    }
    store().setIntegerForKey("ProfileImgNo", 3);
    store().setIntegerForKey("MyLvl", 1);
    // Cleared so that no address from an earlier test remains; until startServer sets one, a probe
    // fails at once.
    AppConfig::instance().serverUrl.clear();
    AppConfig::instance().probeUrl.clear();
}

void OnlineCore::TearDown() {
    // The client goes first, while the server it may be connected to still exists.
    client().client.reset();
    // The recorded factories capture this fixture, so they must be removed before it is destroyed.
    for (int id = 0; id < 10; ++id) GameUtils::get()->setSceneFactory(static_cast<SceneId>(id), {});
    server_.reset();
    lobby_.reset();
    match_.reset();
    scene_.reset();
    EngineFixture::TearDown();
}

void OnlineCore::recordRouter() {
    for (const SceneId id : {SceneId::LudoLobby, SceneId::LudoMatch, SceneId::SNLMatch, SceneId::SNLLobby}) {
        // Returns an empty scene, so a route can be recorded without building the real one.
        GameUtils::get()->setSceneFactory(id, [this, id](int a, int) {
            routed_.push_back(fmt::format("{},{}", static_cast<int>(id), a));
            return engine::Node::make<engine::Scene>();
        });
    }
}

CoreLobby& OnlineCore::showLobby(SceneId scene) {
    // The fixture holds either a lobby or a match, never both; showMatch does the reverse.
    match_.reset();
    lobby_ = engine::Node::make<CoreLobby>();
    scene_->addChild(lobby_);
    GameUtils::get()->curScene = static_cast<int>(scene);
    return *lobby_;
}

CoreMatch& OnlineCore::showMatch(SceneId scene) {
    lobby_.reset();
    match_ = engine::Node::make<CoreMatch>();
    match_->scene = scene;
    scene_->addChild(match_);
    GameUtils::get()->curScene = static_cast<int>(scene);
    return *match_;
}

void OnlineCore::startServer(std::string confirm) {
    confirm_ = std::move(confirm);
    net::SocketIoServerOptions options;
    options.host = "127.0.0.1";
    options.port = 0;
    server_ = std::make_unique<net::SocketIoServer>(context_, options);
    server_->onConnect([this](net::ConnectionId id) {
        connections_.push_back(id);
        // An empty confirmation means that the connection is accepted but nothing is sent.
        if (!confirm_.empty()) server_->emit(id, "OSC", confirm_);
    });
    server_->onDisconnect([this](net::ConnectionId) { ++disconnects_; });
    server_->onEvent([this](net::ConnectionId, const std::string& name, const std::string& data) {
        events_.emplace_back(name, argumentText(data));
    });
    // Port 0 lets the system choose, so the address can only be put together once the server
    // exists.
    AppConfig::instance().serverUrl = "http://127.0.0.1:" + std::to_string(server_->port());
}

void OnlineCore::connectToServer() {
    const size_t before = connections_.size();
    client().checkInterNet();
    // Both ends must agree, since the server may count the connection before the client reports
    // itself connected.
    ASSERT_TRUE(until([&] { return connections_.size() > before && client().isConnected(); }));
}

bool OnlineCore::until(const std::function<bool()>& done) {
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > bound) return false;
        context_.poll();
        httpClient().poll();
        client().poll();
        // Advances the engine as well, so that scene actions such as the probe's retry can come
        // due during the wait.
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void OnlineCore::settle() {
    // Thirty rounds of at least 2 ms give about 60 ms. Unlike until, this runs no frames, so scene
    // actions do not advance.
    for (int i = 0; i < 30; ++i) {
        context_.poll();
        httpClient().poll();
        client().poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void OnlineCore::serverSends(std::string_view event, std::string_view data) {
    ASSERT_FALSE(connections_.empty());
    // Goes to the newest connection, which after a reconnect is the one that replaced the old.
    ASSERT_TRUE(server_->emit(connections_.back(), event, data));
}

std::vector<std::string> OnlineCore::received(std::string_view event) const {
    std::vector<std::string> texts;
    // Keeps the order of arrival, so index 0 is the first event of that name since events_ was
    // last cleared.
    for (const auto& [name, text] : events_) {
        if (name == event) texts.push_back(text);
    }
    return texts;
}

std::vector<std::string> OnlineCore::receivedNames() const {
    std::vector<std::string> names;
    for (const auto& entry : events_) names.push_back(entry.first);
    return names;
}

}  // namespace core_testing
