/*
 * Shows the title while the game gets ready, then picks the first real screen. build registers the
 * sheets, puts up the title and version, loads the stored settings and schedules updateLoading,
 * which does a different piece of work on its first, second and later calls. The splash ends once
 * its delay action has run out and the connectivity check is done; the stored isLogIn flag then
 * chooses between the Ludo lobby and the login choice.
 */
#include "app/splash_screen.h"

#include <array>
#include <string_view>

#include "app/startup_catalogue.h"
#include "engine/actions/act.h"
#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/render/texture.h"
#include "online/socket_utils.h"
#include "services/ads_utils.h"
#include "services/game_utils.h"
#include "services/translate.h"
#include "services/user_data.h"

std::shared_ptr<engine::Scene> SplashScreen::scene() {
    auto scene = engine::Node::make<engine::Scene>();
    auto layer = engine::Node::make<SplashScreen>();
    scene->addChild(layer);
    layer->build();
    return scene;
}

namespace {

// Beside the sheets, the large pictures that the lobbies, the matches and the editor show in their first
// frame: decoded while the splash stands still, so that no screen waits for them when it opens.
constexpr auto kOpeningPictures = std::to_array<std::string_view>(
    {"bg.jpg", "overlay.png", "shadowImg.png", "vscomputer.png", "localmultiplayer.png",
     "onlinemultiplyer.png", "playwithfreind.png", "btn_MultiLanguage.png", "leaderboard_bg.png",
     "rule_bg.png", "N_rate_bg.png", "N_rate_latter.png", "N_rate_us.png", "board_bg.png",
     "play_with_defual_boad.png", "play_with_custom_boad.png", "panel2.png"});

}  // namespace

SplashScreen::SplashScreen() = default;

void SplashScreen::build() {
    auto& director = engine::Director::instance();
    winSize_ = director.visibleSize();
    // Registers ImgData-1.plist to ImgData-5.plist before any sprite is made, so that pictures can
    // be found by their frame names.
    for (int n = 1; n <= 5; ++n) director.textures().addSheet("ImgData-" + std::to_string(n) + ".plist");

    addChild(engine::Node::make<engine::LayerColor>(engine::Color4B{255, 255, 255, 255}));

    auto title = engine::Sprite::create("titlenew.png");
    title->setPosition(winSize_.width / 2, winSize_.height / 2);
    title->setScale(1.5f);
    addChild(title);

    auto version = GameUtils::createNewLabel(translate("Version") + " : 1.2.2", "arial.ttf", 28, {0, 0},
                                             engine::text::HAlign::Center, engine::text::VAlign::Center);
    version->setPosition(winSize_.width / 2, 80);
    version->setColor(engine::Color3B::kGray);
    addChild(version);

    frameCounter_ = 0;
    // Comes before updateLoading is scheduled, which reads isLogIn from the same store.
    loadStoredData();
    schedule("updateLoading", [this](float dt) { updateLoading(dt); });
    // The delay changes nothing on screen; it is the clock for the minimum stay. updateLoading
    // asks whether the layer still has running actions, so any further action run on this layer
    // would hold the splash as well.
    runAction(engine::act::delay(3.5f));
    scheduleOnce(
        "initAds", [](float) { AdsUtils::AdsInit(); }, 0.01f);
}

void SplashScreen::loadStoredData() {
    loadStartupCatalogue();
}

void SplashScreen::updateLoading(float) {
    if (frameCounter_ == 0) {
        // Set before the check starts, so that the flag is already up when an answer arrives.
        SocketUtils::isLogInPending = true;
        SocketUtils::get()->checkInterNet();
    } else if (frameCounter_ == 1) {
        // After the first frame: the splash stands still for seconds.
        engine::Director::instance().textures().decodeAhead(kOpeningPictures);
    } else {
        engine::Director::instance().textures().uploadDecoded();
    }
    // Both conditions must hold: an answer after 1 s still waits for the 3.5 s delay, and one
    // after 6 s keeps the splash up until then.
    if (numberOfRunningActions() == 0 && SocketUtils::isInterNetChecked) {
        // Stops the updates before the scene is requested, so that a later frame cannot request it
        // a second time.
        unschedule("updateLoading");
        UserData& data = *UserData::get();
        if (data.getBoolForKey("isLogIn", false)) {
            // Reconnection marks kept from an earlier run are cleared before the lobby opens.
            data.setBoolForKey("isReconnecting", false);
            data.setBoolForKey("ReJoin", false);
            data.setIntegerForKey("openMode", -1);
            GameUtils::get()->createScene(static_cast<int>(SceneId::LudoLobby), 0, 0);
        } else {
            GameUtils::get()->createScene(static_cast<int>(SceneId::LoginChoice), 0, 0);
        }
    }
    ++frameCounter_;
}
