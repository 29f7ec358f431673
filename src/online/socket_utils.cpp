#include "online/socket_utils.h"

#include <spdlog/spdlog.h>

#include "engine/actions/act.h"
#include "engine/core/director.h"
#include "services/config.h"
#include "services/game_utils.h"
#include "services/http.h"
#include "services/random.h"
#include "services/user_data.h"

SocketUtils* SocketUtils::SocketObject = nullptr;
bool SocketUtils::isLogInPending = false;
bool SocketUtils::isInterNetChecked = false;

namespace {
constexpr double kProbeTimeout = 5;
constexpr float kProbeRetry = 3;
constexpr int kProbeRetryTag = 0x50524f42;  // one pending retry at a time

std::string probeUrl() {
    const AppConfig& config = AppConfig::instance();
    if (!config.probeUrl.empty()) return config.probeUrl;
    if (config.serverUrl.empty()) return {};
    return config.serverUrl + "/";
}
}  // namespace

SocketUtils::SocketUtils() {
    seedRandomFromTimeOfDay();
}

SocketUtils* SocketUtils::get() {
    if (!SocketObject) SocketObject = new SocketUtils();  // lives for the whole process
    return SocketObject;
}

void SocketUtils::checkInterNet() {
    isInterNetChecked = false;
    httpClient().cancel(probe_);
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
    probe_ = httpClient().get(std::move(request),
                              [this](const net::HttpResponse& r) { onHttpRequestCompleted(r); });
}

void SocketUtils::onHttpRequestCompleted(const net::HttpResponse& response) {
    probe_ = 0;
    isInterNetChecked = true;
    if (response.ok) {
        spdlog::debug("connectivity probe succeeded");
        return;
    }
    spdlog::debug("connectivity probe failed: {}", response.error);
    UserData::get()->setBoolForKey("isOnline", false);
    if (!engine::Director::exists()) return;
    engine::Scene* scene = engine::Director::instance().runningScene();
    const int shownScene = GameUtils::get()->curScene;
    if (!scene || shownScene == static_cast<int>(SceneId::LudoLobby)) return;
    // Everywhere but the Ludo lobby the probe tries again every few seconds, for as long as the scene lasts.
    scene->stopActionByTag(kProbeRetryTag);
    auto retry = engine::act::sequence(engine::act::delay(kProbeRetry),
                                       engine::act::call([this] { checkInterNet(); }));
    retry->setTag(kProbeRetryTag);
    scene->runAction(std::move(retry));
}

void SocketUtils::logIn(const std::string&) {
    spdlog::debug("login not sent: no connection to the game server");
}

void SocketUtils::updatePlayerProfilePic(const std::string&) {
    UserData::get()->setBoolForKey("isUpdateData", true);
}

void SocketUtils::updatePlayerCoin(int) {
    UserData::get()->setBoolForKey("isUpdateData", true);
}
