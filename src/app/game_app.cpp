/*
 * Handles the application's launch and its moves to and from the background. Launch prepares
 * textures, the server link and translations, then registers the scenes and opens the first one.
 * The two later events act on the match on screen, if there is one, and switch animation off and
 * on around the pause.
 */
#include "app/game_app.h"

#include <spdlog/spdlog.h>

#include <array>
#include <string>
#include <string_view>

#include "app/consent_popup.h"
#include "app/scene_table.h"
#include "engine/build_config.h"
#include "engine/core/director.h"
#include "engine/io/archive.h"
#include "engine/io/files.h"
#include "engine/render/texture.h"
#include "online/socket_utils.h"
#include "services/fb_utils.h"
#include "services/game_utils.h"
#include "services/server_link.h"
#include "services/translate.h"
#include "services/user_data.h"
#include "services/views.h"

namespace {
// The build's texture-archive key as the four 32-bit parts that the texture decryption takes.
std::array<uint32_t, 4> archiveKeyParts() {
    std::array<uint32_t, 4> parts{};
    const std::string_view hex = engine::build::kArchiveKeyHex;
    // Each part takes eight hex digits, and a part is read only if all eight are there. A text of
    // 20 digits fills the first two parts; the third would need 24, so the loop stops and the rest
    // stay zero.
    for (size_t i = 0; i < 4 && hex.size() >= (i + 1) * 8; ++i) {
        parts[i] = static_cast<uint32_t>(std::stoul(std::string(hex.substr(i * 8, 8)), nullptr, 16));
    }
    return parts;
}
}  // namespace

bool GameApp::applicationDidFinishLaunching() {
    auto& director = engine::Director::instance();
    const auto key = archiveKeyParts();
    director.textures().setArchiveKey(engine::ArchiveKey(key[0], key[1], key[2], key[3]));
    FBUtils::get()->FBInit();
    ServerLink::current = SocketUtils::get();
    GameUtils::get();
    director.setFrameInterval(1.0 / 60);
    // If the file cannot be read, launch goes on without loading translations.
    if (auto text = director.files().read("MultiLanguage.plist")) {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the file's bytes read as text
        MultiLanguage::instance().load({reinterpret_cast<const char*>(text->data()), text->size()});
    }
    // Scenes must be registered before createScene asks for the splash scene by its number.
    registerScenes(*GameUtils::get());
    GameUtils::get()->setLobbyEntryCheck([] { ConsentPopup::checkShouldShowGDPRPopup(0); });
    GameUtils::get()->createScene(static_cast<int>(SceneId::Splash), 0, 0);
    return true;
}

namespace {
/// The match on screen, if the current scene is the one it belongs to.
MatchView* liveMatch() {
    // A match pointer can be set while another scene is showing, so the scenes are compared as
    // well.
    MatchView* match = MatchView::current;
    return match && match->matchScene() == GameUtils::get()->curScene ? match : nullptr;
}
}  // namespace

void GameApp::applicationDidEnterBackground() {
    spdlog::debug("app went to the background");
    // Only an online match is prepared for reconnecting; animation stops in every case.
    if (MatchView* match = liveMatch(); match && match->gameMode() == static_cast<int>(GameMode::Online)) {
        UserData::get()->setBoolForKey("isOnline", false);
        match->suspendForReconnect();
    }
    engine::Director::instance().setAnimating(false);
}

void GameApp::applicationWillEnterForeground() {
    spdlog::debug("app came back to the foreground");
    // Animation resumes before the early returns, so no path leaves the game frozen.
    engine::Director::instance().setAnimating(true);
    MatchView* match = liveMatch();
    if (!match) return;
    // A match whose rating page was opened is left for its lobby, so the connection check below is
    // skipped.
    if (match->rateOpened()) {
        GameUtils::get()->createScene(match->lobbyScene(), 0, 0);
        return;
    }
    if (match->gameMode() == static_cast<int>(GameMode::Online) && SocketUtils::get()->isConnected()) {
        SocketUtils::get()->checkInterNet();
    }
}
