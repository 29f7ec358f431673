#include "online/socket_utils.h"

#include <spdlog/spdlog.h>

#include "engine/actions/act.h"
#include "engine/core/director.h"
#include "engine/nodes/label.h"
#include "online/core_context.h"
#include "online/match_context.h"
#include "protocol/event_names.h"
#include "protocol/events.h"
#include "services/config.h"
#include "services/game_utils.h"
#include "services/http.h"
#include "services/random.h"
#include "services/translate.h"
#include "services/user_data.h"
#include "services/views.h"

SocketUtils* SocketUtils::SocketObject = nullptr;
bool SocketUtils::isLogInPending = false;
bool SocketUtils::isInterNetChecked = false;

namespace {
// A slow network's answer still counts after several seconds (6 s and more on a weak mobile link); the
// limit only ends a probe that nobody answers, which would otherwise hold the splash for ever.
constexpr double kProbeTimeout = 15;
constexpr float kProbeRetry = 3;
constexpr int kProbeRetryTag = 0x50524f42;

std::string probeUrl() {
    const AppConfig& config = AppConfig::instance();
    if (!config.probeUrl.empty()) return config.probeUrl;
    if (config.serverUrl.empty()) return {};
    return config.serverUrl + "/";
}

engine::Scene* runningScene() {
    return engine::Director::exists() ? engine::Director::instance().runningScene() : nullptr;
}

/// "Server not found." slides up from below the screen, stays a moment and goes.
void toastServerNotFound(engine::Scene& scene) {
    auto label = GameUtils::createNewLabel(
        translate("Server not found.") + "\n" + translate("Please try again later!!"), "ObelixProIt-cyr.ttf",
        40, {0, 0}, engine::text::HAlign::Center, engine::text::VAlign::Center);
    // Dark-edged, so that it reads on the white start-up screens as on the boards.
    label->enableOutline({40, 22, 8, 255}, 2);
    label->setPosition(384, -100);
    label->runAction(engine::act::sequence(engine::act::moveTo(0.2, {384, 200}), engine::act::delay(2),
                                           engine::act::removeSelf()));
    scene.addChild(std::move(label), 1000);
}
}  // namespace

SocketUtils::SocketUtils() {
    seedRandomFromTimeOfDay();
}

SocketUtils* SocketUtils::get() {
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): lives for the whole process
    if (!SocketObject) SocketObject = new SocketUtils();
    return SocketObject;
}

bool SocketUtils::isConnected() const {
    return client && client->isConnected();
}

// NOLINTNEXTLINE(readability-make-member-function-const): runs the handlers, which change this object
void SocketUtils::poll() {
    if (client) client->poll();
}

// --- probe ------------------------------------------------------------------------------------------------

void SocketUtils::checkInterNet() {
    probe(true);
}

void SocketUtils::probe(bool askedByPlayer) {
    cancelRetry();
    isInterNetChecked = false;
    probeAskedByPlayer_ = askedByPlayer;
    httpClient().cancel(probe_);
    probe_ = 0;
    const std::string url = probeUrl();
    if (url.empty()) {
        // Without a server there is nobody to ask: the probe fails at once.
        onHttpRequestCompleted({false, 0, {}, "no server configured"});
        return;
    }
    net::HttpRequest request;
    request.url = url;
    request.timeoutSeconds = kProbeTimeout;
    request.maxBytes = 1 << 20;
    probe_ = httpClient().get(request, [this](const net::HttpResponse& r) { onHttpRequestCompleted(r); });
}

void SocketUtils::onHttpRequestCompleted(const net::HttpResponse& response) {
    probe_ = 0;
    isInterNetChecked = true;
    if (!response.ok) {
        spdlog::debug("connectivity probe failed: {}", response.error);
        probeFailed();
        return;
    }
    spdlog::debug("connectivity probe succeeded");
    MatchView* match = online_match::shownMatch();
    if (match && isConnected()) {
        // The connection held while the app was away: only the room needs rejoining.
        if (match->gameMode() == static_cast<int>(GameMode::Online) && match->needsReconnect()) {
            ReConnectToRoom();
        }
        return;
    }
    connect();
}

void SocketUtils::probeFailed() {
    client.reset();
    UserData::get()->setBoolForKey("isOnline", false);
    if (MatchView* match = online_match::onlineMatch()) match->showReconnecting(true);
    if (!runningScene()) return;
    const int scene = GameUtils::get()->curScene;
    if (scene == static_cast<int>(SceneId::LudoLobby)) {
        // The Ludo lobby waits for the player's next tap rather than retrying.
        if (LobbyView* lobby = online_core::shownLobby()) lobby->showNoNetwork();
        return;
    }
    if (scene == static_cast<int>(SceneId::SNLLobby) && probeAskedByPlayer_) {
        if (LobbyView* lobby = online_core::shownLobby()) lobby->showNoNetwork();
    }
    scheduleRetry();
}

void SocketUtils::scheduleRetry() {
    std::shared_ptr<engine::Scene> scene = engine::Director::instance().runningSceneShared();
    if (!scene) return;
    cancelRetry();
    // The retry lives on the scene, and ends with it.
    auto retry = engine::act::sequence(engine::act::delay(kProbeRetry), engine::act::call([this] {
                                           retryScene_.reset();  // this retry is running, not pending
                                           probe(false);
                                       }));
    retry->setTag(kProbeRetryTag);
    scene->runAction(std::move(retry));
    retryScene_ = scene;
}

void SocketUtils::cancelRetry() {
    if (auto scene = retryScene_.lock()) scene->stopActionByTag(kProbeRetryTag);
    retryScene_.reset();
}

// --- connection
// ---------------------------------------------------------------------------------------------

void SocketUtils::connect() {
    playerNo = 100;
    picPlayerNo = 100;
    picSlotNo = 100;
    isVsF = false;
    // A new client: the old connection closes with the old client and none of its events arrives later.
    client = std::make_unique<net::SocketIoClient>();
    client->onConnect([this] { onConnect(); });
    client->onMessage([this](const std::string& text) { onMessage(text); });
    client->onClose([this] { onClose(); });
    client->onError([this](const std::string& text) { onError(text); });
    registerOwnEvents();
    registerMatchEvents();
    client->connect(AppConfig::instance().serverUrl);
}

void SocketUtils::on(std::string_view event, Handler handler) {
    client->on(std::string(event), [this, handler, name = std::string(event)](const std::string& text) {
        spdlog::debug("\"{}\" received ({} bytes)", name, text.size());
        (this->*handler)(text);
    });
}

void SocketUtils::registerOwnEvents() {
    namespace e = protocol::event;
    on(e::kServerConfirm, &SocketUtils::onSocketConnect);
    on(e::kRoomCheck, &SocketUtils::isRoomAvilable);
    on(e::kMyInfo, &SocketUtils::myInformation);
    on(e::kJoinAnswer, &SocketUtils::roomNotFound);
    on(e::kFriendGameStart, &SocketUtils::vsFGameStart);
    on(e::kWinCoinUpdate, &SocketUtils::winCoinUpdate);
    on(e::kLatestVersion, &SocketUtils::appLatestVersion);
    on(e::kPlayerLeft, &SocketUtils::thisPlayerLeaveGame);
    on(e::kLeaderBoard, &SocketUtils::leaderBoardData);
}

void SocketUtils::onSocketConnect(const std::string& text) {
    if (!isConnected() || !protocol::isTrue(text)) return;
    UserData& data = *UserData::get();
    if (online_match::onlineMatch()) {
        ReConnectToRoom();  // the snapshot that answers counts the player as online
    } else {
        data.setBoolForKey("isOnline", true);
    }
    if (runningScene()) {
        if (LobbyView* lobby = online_core::shownLobby()) lobby->openPendingOnlinePanel();
    }
    // The offline changes go first, so that the login's answer already holds them.
    if (data.getBoolForKey("isUpdateData", false)) updateAllUserDataWhenConnectToInterNet();
    if (data.getBoolForKey("isLogIn", false) && isLogInPending) {
        isLogInPending = false;
        logIn(storedLogIn());
    }
}

void SocketUtils::onConnect() {
    spdlog::debug("connected to the game server");
}

void SocketUtils::onMessage(const std::string&) {}

void SocketUtils::onClose() {
    spdlog::debug("the game server connection closed");
    probe(false);
    if (MatchView* match = online_match::onlineMatch()) {
        match->onlineSetDiceEnabled(false);  // until the server gives the turn again
    }
}

void SocketUtils::onError(const std::string& text) {
    spdlog::warn("game server connection failed: {}", text);
    UserData::get()->setBoolForKey("isOnline", false);
    if (engine::Scene* scene = runningScene()) toastServerNotFound(*scene);
}

void SocketUtils::clearRoomFlags() {
    GameUtils& game = *GameUtils::get();
    game.isPWF = false;
    game.isPWFJoiner = false;
    game.isRejoinInGame = false;
    isVsF = false;
}
