#include "snakes/lobby/main_screen_snake_and_ladder.h"

#include "engine/actions/act.h"
#include "engine/core/director.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu.h"
#include "lobby/carousel.h"
#include "lobby/play_cards.h"
#include "lobby/quit_popup.h"
#include "lobby/room_and_update_popups.h"
#include "lobby/settings_fan.h"
#include "lobby/top_panel.h"
#include "services/game_utils.h"
#include "services/root.h"
#include "services/scene_id.h"
#include "services/translate.h"
#include "services/user_data.h"
#include "snakes/lobby/board_choice.h"
#include "snakes/lobby/local_panel.h"
#include "snakes/lobby/match_start.h"
#include "snakes/lobby/vs_computer_panel.h"
#include "ui/house_style.h"

namespace snakes {
namespace {

/// Tall screens keep a strip at the bottom for the banner.
constexpr float kTallRatio = 1.59f;
/// Very tall screens lose a little height at the top to the system bar.
constexpr float kVeryTallRatio = 1.9f;

engine::MenuItemSprite* addInMenu(engine::Node& parent, std::shared_ptr<engine::MenuItemSprite> item, int z) {
    engine::MenuItemSprite* raw = item.get();
    auto menu = engine::Menu::create({std::move(item)});
    menu->setPosition(0, 0);
    parent.addChild(menu, z);
    return raw;
}

/// The Ludo lobby shares these count keys with wider ranges; this lobby narrows them to its own.
void narrowStoredCount(const char* key, int highest) {
    UserData& data = *UserData::get();
    if (data.getIntegerForKey(key, 1) > highest) data.setIntegerForKey(key, highest);
}

}  // namespace

std::shared_ptr<engine::Scene> MainScreenSnakeAndLadder::createScene() {
    auto scene = engine::Node::make<MainScreenSnakeAndLadder>();
    scene->build();
    return scene;
}

MainScreenSnakeAndLadder::MainScreenSnakeAndLadder() = default;
MainScreenSnakeAndLadder::~MainScreenSnakeAndLadder() = default;

void MainScreenSnakeAndLadder::build() {
    GameUtils& game = *GameUtils::get();
    game.isPWF = game.isPWFJoiner = game.isRejoinInGame = false;
    // A friends-room join from here starts a Snakes & Ladders match.
    game.isLudoLobby = false;

    win_ = engine::Director::instance().visibleSize();
    if (win_.height / win_.width > kVeryTallRatio) win_.height -= 70;
    narrowStoredCount("compTotalPlayer", kComputerCounts - 1);
    narrowStoredCount("localTotalPlayer", kLocalCounts - 1);
    narrowStoredCount("ompTotalPlayer", 2);

    const engine::Vec2 centre{win_.width / 2, win_.height / 2};
    update_ = std::make_unique<lobby::UpdatePopup>(*this, centre);
    auto bg = engine::Sprite::create("bg.jpg");
    bg->setPosition(centre);
    addChild(bg, -10);
    auto bar = engine::Sprite::create("topPannel.png");
    bar->setPosition(win_.width / 2, win_.height - 45);
    addChild(bar, 1);
    buildTitle();
    boards_ = std::make_unique<BoardChoice>(*this, centre);
    top_ = std::make_unique<lobby::TopPanel>(*this, win_.height);
    buildButtons();
    vsComputer_ = std::make_unique<VsComputerPanel>(*this, centre, *boards_, [this] { backdropTapped(); });
    local_ = std::make_unique<LocalPanel>(*this, centre, *boards_, [this] { backdropTapped(); });
    fan_ = std::make_unique<lobby::SettingsFan>(*this);
    carousel_ = std::make_unique<lobby::Carousel>(*this, win_, lobby::playCards(),
                                                  [this](int card) { cardTapped(card); });
    quit_ = std::make_unique<lobby::QuitPopup>(*this, centre);
}

void MainScreenSnakeAndLadder::buildTitle() {
    // The title stands on the window's own height, also where the usable height is cut.
    const engine::Size w = engine::Director::instance().visibleSize();
    const float base = w.height / 1.52f;
    auto title = GameUtils::createNewLabel(translate("SNAKES & LADDERS"), "ObelixPro-cyr.ttf", 60, {400, 80},
                                           engine::text::HAlign::Center, engine::text::VAlign::Center);
    title->setTextColor({254, 211, 64, 255});
    title->enableOutline({0, 0, 0, 255}, 2);
    title->setPosition(w.width / 2, base - 15);
    title->runAction(engine::act::repeatForever(
        engine::act::sequence(engine::act::moveBy(1.0, {0, -10}), engine::act::moveBy(1.0, {0, 10}))));
    addChild(title, 1);

    auto snake = engine::Sprite::create("title_snl_3.png");
    snake->setPosition(w.width / 2 - 35, base + 100);
    addChild(snake);
    auto ladder = engine::Sprite::create("title_snl_2.png");
    ladder->setAnchorPoint({0.5f, 0});
    ladder->setPosition(w.width / 2 + 80, base + 25);
    addChild(ladder);
    auto die = engine::Sprite::create("dice008.png");
    die->setPosition(w.width / 2, base + 45);
    die->setScale(0.85f);
    addChild(die);
}

void MainScreenSnakeAndLadder::buildButtons() {
    // The language list is not part of this lobby yet: the button is shown and does nothing. It sits below
    // the lucky wheel's place, clear of the top panel on every screen height.
    addInMenu(*this,
              ui::pictureButton(
                  "btn_MultiLanguage.png", [] {}, 255),
              1)
        ->setPosition(87, win_.height - 330);

    auto ludo = ui::pictureButton(
        "S1_btn_ludo.png", [this] { ludoTapped(); }, 180);
    ludo->setPosition(690, win_.height - 220);
    ludo->setEnabled(false);
    ludoBtn_ = addInMenu(*this, ludo, 1);
    ludoBtn_->runAction(engine::act::sequence(engine::act::delay(1.0),
                                              engine::act::call([this] { ludoBtn_->setEnabled(true); })));

    auto back = ui::pictureButton(
        "btn_back.png", [this] { backTapped(); }, 150);
    back->setPosition(50, win_.height / win_.width > kTallRatio ? 170 : 50);
    back->setScale(0);
    // The router hid the panel ad (slot 5) just before it built the lobby.
    backBtn_ = addInMenu(*this, back, 50);
}

void MainScreenSnakeAndLadder::onEnter() {
    engine::Scene::onEnter();
    engine::Director::instance().addKeyListener(this, [this](engine::Key key) {
        if (key == engine::Key::Back) backKey();
    });
}

void MainScreenSnakeAndLadder::onExit() {
    engine::Director::instance().removeKeyListener(this);
    engine::Scene::onExit();
}

bool MainScreenSnakeAndLadder::backShown() const {
    return backBtn_->scale() != 0.0f;
}

void MainScreenSnakeAndLadder::showBack() {
    backBtn_->setScale(1);
    if (win_.height / win_.width <= kTallRatio) Root::get()->hideAds(1);
}

void MainScreenSnakeAndLadder::cardTapped(int card) {
    GameUtils::get()->playSFX("click.mp3");
    const bool online = card == lobby::OnlineCard || card == lobby::FriendsCard;
    if (online && lobby::UpdatePopup::onlineClosed()) {
        update_->showNotCompatible();
        return;
    }
    // The online cards open their panels in a later version of the lobby.
    if (online) return;
    carousel_->press(card);
    showBack();
    if (card == lobby::VsComputerCard) {
        vsComputer_->open();
    } else {
        local_->open();
    }
}

void MainScreenSnakeAndLadder::backTapped() {
    GameUtils::get()->playSFX("click.mp3");
    if (boards_->isOpen()) {
        boards_->close();
        return;
    }
    backBtn_->setScale(0);
    Root::get()->hideAds(5);
    local_->rows().closeTray();
    local_->close();
    vsComputer_->close();
}

void MainScreenSnakeAndLadder::backdropTapped() {
    if (local_->rows().trayOpen()) local_->rows().closeTray();
}

void MainScreenSnakeAndLadder::backKey() {
    if (backShown()) {
        backTapped();
    } else {
        quit_->toggle();
    }
}

void MainScreenSnakeAndLadder::ludoTapped() {
    if (vsComputer_->isOpen() || local_->isOpen()) return;
    GameUtils::get()->playSFX("click.mp3");
    UserData::get()->setIntegerForKey("openMode", -1);
    GameUtils::get()->createScene(static_cast<int>(SceneId::LudoLobby), 0, 0);
}

void MainScreenSnakeAndLadder::showCoins(const std::string& text) {
    top_->showCoins(text);
}

engine::Node* MainScreenSnakeAndLadder::coinAnchor() {
    return &top_->coinLabel();
}

void MainScreenSnakeAndLadder::showProfilePicture(const std::string& path) {
    top_->showPicture(path);
}

}  // namespace snakes
