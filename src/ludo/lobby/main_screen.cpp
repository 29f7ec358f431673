#include "ludo/lobby/main_screen.h"

#include <string_view>

#include "engine/actions/act.h"
#include "engine/core/director.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu.h"
#include "lobby/carousel.h"
#include "lobby/confirm_popup.h"
#include "lobby/country_list.h"
#include "lobby/language_panel.h"
#include "lobby/lucky_wheel.h"
#include "lobby/profile_panel.h"
#include "lobby/rewarded_coins.h"
#include "lobby/room_and_update_popups.h"
#include "lobby/settings_fan.h"
#include "lobby/top_panel.h"
#include "ludo/lobby/local_panel.h"
#include "ludo/lobby/vs_computer_panel.h"
#include "services/game_utils.h"
#include "services/root.h"
#include "services/scene_id.h"
#include "services/translate.h"
#include "services/user_data.h"
#include "ui/house_style.h"
#include "ui/ludo_title.h"

namespace ludo {
namespace {

/// Tall screens keep a strip at the bottom for the banner.
constexpr float kTallRatio = 1.59f;
/// Very tall screens lose a little height at the top to the system bar.
constexpr float kVeryTallRatio = 1.9f;

const std::vector<lobby::CardLook>& cardLooks() {
    static const std::vector<lobby::CardLook> looks = {
        {"vscomputer.png",
         {"VS COMPUTER", 55, 0.9f, 100, 0.95f, 1.3f, {201, 108, 24, 255}, {255, 255, 255, 255}, {0, -2}}},
        {"localmultiplayer.png",
         {"LOCAL MULTIPLAYER", 35, 1.0f, 0, 0.95f, 5.5f, {31, 54, 94, 255}, {109, 203, 239, 255}, {0, -3}}},
        {"onlinemultiplyer.png",
         {"ONLINE MULTIPLAYER",
          45,
          0.8f,
          110,
          0.95f,
          1.5f,
          {165, 36, 37, 255},
          {255, 255, 255, 255},
          {0, -2}}},
        {"playwithfreind.png",
         {"PLAY WITH FRIENDS", 33, 0.75f, 120, 0.95f, 1.6f, {26, 75, 26, 255}, {109, 239, 13, 255}, {0, -3}}},
    };
    return looks;
}

engine::MenuItemSprite* addInMenu(engine::Node& parent, std::shared_ptr<engine::MenuItemSprite> item, int z) {
    engine::MenuItemSprite* raw = item.get();
    auto menu = engine::Menu::create({std::move(item)});
    menu->setPosition(0, 0);
    parent.addChild(menu, z);
    return raw;
}

RuleMode storedRuleMode() {
    return enumFromInt(GameUtils::get()->ruleMode, RuleMode::Classic, RuleMode::Arrow, RuleMode::Classic);
}

}  // namespace

std::shared_ptr<engine::Scene> MainScreen::createScene() {
    auto scene = engine::Node::make<MainScreen>();
    scene->build();
    return scene;
}

MainScreen::MainScreen() = default;
MainScreen::~MainScreen() = default;

void MainScreen::build() {
    GameUtils& game = *GameUtils::get();
    const int from = game.lastScene;
    if ((from == static_cast<int>(SceneId::Splash) || from == static_cast<int>(SceneId::LudoMatch) ||
         from == static_cast<int>(SceneId::LoginChoice)) &&
        game.isBGMEnable) {
        game.playBGM("newBgMusic.mp3", true);
    }
    UserData::get()->setBoolForKey("ReJoin", false);
    game.isPWF = game.isPWFJoiner = game.isRejoinInGame = false;
    game.isLudoLobby = true;

    win_ = engine::Director::instance().visibleSize();
    if (win_.height / win_.width > kVeryTallRatio) win_.height -= 70;

    const engine::Vec2 centre{win_.width / 2, win_.height / 2};
    rejoin_ = std::make_unique<lobby::RejoinPopup>(*this, centre);
    update_ = std::make_unique<lobby::UpdatePopup>(*this, centre);
    buildBackground();
    lobby::TopPanelLook topLook;
    topLook.wheelPlaceholder = false;
    top_ = std::make_unique<lobby::TopPanel>(*this, win_.height, topLook);
    buildProfile();
    buildWheel();
    languages_ = std::make_unique<lobby::LanguagePanel>(
        *this, engine::Vec2{win_.width / 2, win_.height / 2},
        [] { GameUtils::get()->createScene(static_cast<int>(SceneId::LudoLobby), 0, 0); });
    buildButtons();
    vsComputer_ = std::make_unique<VsComputerPanel>(*this, centre, [this] { backdropTapped(); });
    local_ = std::make_unique<LocalPanel>(*this, centre, [this] { backdropTapped(); });
    fan_ = std::make_unique<lobby::SettingsFan>(*this);
    carousel_ =
        std::make_unique<lobby::Carousel>(*this, win_, cardLooks(), [this](int card) { cardTapped(card); });
    buildQuit();
    reopenAfterMatch();
}

void MainScreen::buildBackground() {
    const float w = win_.width, h = win_.height;
    auto bg = engine::Sprite::create("bg.jpg");
    bg->setPosition(w / 2, h / 2);
    addChild(bg, -10);

    ui::addLudoTitle(*this, {w, h});
    auto bar = engine::Sprite::create("topPannel.png");
    bar->setPosition(w / 2, h - 45);
    addChild(bar, 1);
}

void MainScreen::buildProfile() {
    lobby::ProfileHooks hooks{[this](const std::string& name) { top_->showName(name); },
                              [this](int number) { top_->showAvatar(number); }};
    profile_ = std::make_unique<lobby::ProfilePanel>(*this, engine::Vec2{win_.width / 2, win_.height / 2},
                                                     std::move(hooks));
    top_->onAvatarTap([this] { avatarTapped(); });
    countries_ = std::make_unique<lobby::CountryList>(*this, win_, [this](int country) {
        top_->showFlag(country);
        backBtn_->setScale(0);
    });
    top_->onFlagTap([this] { flagTapped(); });
}

void MainScreen::buildWheel() {
    lobby::WheelHooks hooks;
    // The panels' backdrops cover the wheel's button, so it opens only over the bare lobby.
    hooks.opened = [this] { showBack(); };
    hooks.closed = [this] {
        backBtn_->setScale(0);
        Root::get()->hideAds(5);
    };
    hooks.coinsChanged = [this](int total) {
        const std::string text = std::to_string(total);
        top_->showCoins(text);
        profile_->coinLabel().setString(text);
    };
    wheel_ = std::make_unique<lobby::LuckyWheel>(*this, engine::Vec2{win_.width / 2, win_.height / 2}, *top_,
                                                 std::move(hooks));
    top_->onPlusTap([this] { plusTapped(); });
}

void MainScreen::plusTapped() {
    lobby::offerRewardedCoins();
    GameUtils::get()->playSFX("click.mp3");
    if (win_.height / win_.width <= kTallRatio) Root::get()->hideAds(1);
}

bool MainScreen::panelsClosed() const {
    return !vsComputer_->isOpen() && !local_->isOpen() && !profile_->isOpen() && !countries_->isOpen() &&
           !wheel_->isOpen() && !languages_->isOpen();
}

void MainScreen::avatarTapped() {
    if (!panelsClosed()) return;
    profile_->open();
    showBack();
}

void MainScreen::flagTapped() {
    if (!panelsClosed()) return;
    GameUtils::get()->playSFX("click.mp3");
    countries_->open();
    showBack();
}

void MainScreen::buildButtons() {
    // Below the lucky wheel and its countdown, clear of the top panel on every screen height.
    addInMenu(*this,
              ui::pictureButton(
                  "btn_MultiLanguage.png",
                  [this] {
                      if (!panelsClosed()) return;
                      languages_->open();
                      showBack();
                  },
                  255),
              1)
        ->setPosition(87, win_.height - 350);

    auto snakes = ui::pictureButton(
        "S1_btn_snakes.png",
        [this] {
            if (vsComputer_->isOpen() || local_->isOpen()) return;
            GameUtils::get()->playSFX("click.mp3");
            GameUtils::get()->createScene(static_cast<int>(SceneId::SNLLobby), 0, 0);
        },
        180);
    snakes->setPosition(690, win_.height - 220);
    snakes->setEnabled(false);
    snakesBtn_ = addInMenu(*this, snakes, 1);
    snakesBtn_->runAction(engine::act::sequence(engine::act::delay(1.0),
                                                engine::act::call([this] { snakesBtn_->setEnabled(true); })));

    auto back = ui::pictureButton(
        "btn_back.png", [this] { closePanels(); }, 150);
    back->setPosition(50, win_.height / win_.width > kTallRatio ? 170 : 50);
    back->setScale(0);
    // The router hid the panel ad (slot 5) just before it built the lobby.
    backBtn_ = addInMenu(*this, back, 50);
}

void MainScreen::buildQuit() {
    const std::string message =
        lobby::joinLines({translate("Are you sure you want to"), translate("Quit the game?")},
                         " \n \n        ", " \n        ");
    lobby::ConfirmLook look{"QUIT", false, message, 26, 15, 1, lobby::englishShown() ? -10.0f : 0.0f, 37};
    quit_ = std::make_unique<lobby::ConfirmPopup>(
        *this, engine::Vec2{win_.width / 2, win_.height / 2}, 8, look,
        std::vector<lobby::PopupChoice>{{"No", {102, -90}, [this] { quitTapped(false); }},
                                        {"Yes", {-102, -90}, [this] { quitTapped(true); }}},
        false);
}

void MainScreen::onEnter() {
    engine::Scene::onEnter();
    engine::Director::instance().addKeyListener(this, [this](engine::Key key) {
        if (key == engine::Key::Back) backKey();
    });
}

void MainScreen::onExit() {
    engine::Director::instance().removeKeyListener(this);
    engine::Scene::onExit();
}

bool MainScreen::backShown() const {
    return backBtn_->scale() != 0.0f;
}

void MainScreen::showBack() {
    backBtn_->setScale(1);
    if (win_.height / win_.width <= kTallRatio) Root::get()->hideAds(1);
}

void MainScreen::cardTapped(int card) {
    GameUtils::get()->playSFX("click.mp3");
    const bool online = card == Online || card == Friends;
    if (online && lobby::UpdatePopup::onlineClosed()) {
        update_->showNotCompatible();
        return;
    }
    // The online cards open their panels in a later version of the lobby.
    if (online) return;
    carousel_->press(card);
    showBack();
    if (card == VsComputer) {
        vsComputer_->open(static_cast<RuleMode>(vsComputer_->modes().chosen()));
    } else {
        local_->open(static_cast<RuleMode>(local_->modes().chosen()));
    }
}

void MainScreen::reopenAfterMatch() {
    const int mode = UserData::get()->getIntegerForKey("openMode", -1);
    if (mode == VsComputer) {
        showBack();
        vsComputer_->open(storedRuleMode());
    } else if (mode == Local) {
        showBack();
        local_->open(storedRuleMode());
    }
}

void MainScreen::closePanels() {
    GameUtils::get()->playSFX("click.mp3");
    backBtn_->setScale(0);
    Root::get()->hideAds(5);
    local_->rows().closeTray();
    local_->close();
    vsComputer_->close();
    profile_->close();
    countries_->close();
    wheel_->close();
    languages_->close();
}

void MainScreen::backdropTapped() {
    if (local_->rows().trayOpen()) local_->rows().closeTray();
}

void MainScreen::backKey() {
    if (backShown()) {
        closePanels();
        return;
    }
    GameUtils::get()->playSFX("click.mp3");
    if (quit_->isShown()) {
        quit_->hide();
    } else {
        quit_->show();
    }
}

void MainScreen::quitTapped(bool yes) {
    GameUtils::get()->playSFX("click.mp3");
    if (!yes) {
        quit_->hide();
        return;
    }
    if (auto& quit = engine::Director::instance().platform().quit) quit();
}

void MainScreen::showCoins(const std::string& text) {
    top_->showCoins(text);
}

engine::Node* MainScreen::coinAnchor() {
    return &top_->coinLabel();
}

void MainScreen::showProfilePicture(const std::string& path) {
    top_->showPicture(path);
}

}  // namespace ludo
