#include "lobby/lobby_shell.h"

#include "engine/actions/act.h"
#include "engine/core/director.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu.h"
#include "lobby/carousel.h"
#include "lobby/country_list.h"
#include "lobby/language_panel.h"
#include "lobby/lucky_wheel.h"
#include "lobby/play_cards.h"
#include "lobby/profile_upload.h"
#include "lobby/quit_popup.h"
#include "lobby/rewarded_coins.h"
#include "lobby/room_and_update_popups.h"
#include "lobby/settings_fan.h"
#include "lobby/shop_panel.h"
#include "lobby/top_panel.h"
#include "online/socket_utils.h"
#include "services/game_utils.h"
#include "services/root.h"
#include "services/translate.h"
#include "services/user_data.h"
#include "ui/house_style.h"

namespace lobby {
namespace {

/// Screens taller than this share of their width lose a strip at the top to the system bar.
constexpr float kVeryTallScreen = 1.9f;

void click() {
    GameUtils::get()->playSFX("click.mp3");
}

}  // namespace

engine::Size lobbyScreen(engine::Size window) {
    if (window.width > 0 && window.height / window.width > kVeryTallScreen) window.height -= 70;
    return window;
}

LobbyShell::LobbyShell(engine::Node& lobby, engine::Size win, LobbyLook look, LobbyHooks hooks)
    : lobby_(lobby), win_(win), look_(std::move(look)), hooks_(std::move(hooks)) {
    update_ = std::make_unique<UpdatePopup>(lobby_, centre());
    network_ = makeNetworkNotice(lobby_, centre(), look_.networkNotice);
    buildScenery();
    TopPanelLook topLook;
    topLook.wheelPlaceholder = false;
    top_ = std::make_unique<TopPanel>(lobby_, win_.height, topLook);
    if (look_.sendsLevel && profileOnline()) SocketUtils::get()->updateLvlNo(top_->level().number);
    buildProfile();
    buildWheel();
    const SceneId self = look_.self;
    languages_ = std::make_unique<LanguagePanel>(
        lobby_, centre(), [self] { GameUtils::get()->createScene(static_cast<int>(self), 0, 0); });
    buildButtons();
    FanLook fan;
    fan.soundClicks = look_.soundSwitchClicks;
    fan.gearTapped = [this] { network_->hide(); };
    fan_ = std::make_unique<SettingsFan>(lobby_, fan);
    if (look_.shop) shop_ = std::make_unique<ShopPanel>(lobby_, centre());
}

LobbyShell::~LobbyShell() = default;

void LobbyShell::finish(std::function<void(int)> onCard) {
    CarouselLook cards;
    cards.overlap = look_.cardOverlap;
    carousel_ = std::make_unique<Carousel>(lobby_, win_, playCards(), std::move(onCard), cards);
    quit_ = std::make_unique<QuitPopup>(lobby_, centre(), look_.quitTitleTranslated);
}

void LobbyShell::buildScenery() {
    auto bg = engine::Sprite::create("bg.jpg");
    bg->setPosition(centre());
    lobby_.addChild(bg, -10);
    auto bar = engine::Sprite::create("topPannel.png");
    bar->setPosition(win_.width / 2, win_.height - 45);
    lobby_.addChild(bar, 1);
}

void LobbyShell::buildProfile() {
    ProfileHooks hooks{[this](const std::string& name) { top_->showName(name); },
                       [this](int number) { top_->showAvatar(number); },
                       // Beneath the panels' backdrops the back button takes no tap while the picker is open.
                       [this](bool shown) {
                           if (back_ != nullptr) back_->parent()->setLocalZOrder(shown ? 15 : 50);
                       }};
    profile_ = std::make_unique<ProfilePanel>(lobby_, centre(), std::move(hooks), look_.profile);
    top_->onAvatarTap([this] {
        openOverBareLobby(
            [this] {
                network_->hide();
                profile_->open();
            },
            false);
    });
    countries_ = std::make_unique<CountryList>(lobby_, win_, [this](int country) {
        top_->showFlag(country);
        countriesClosed();
    });
    countries_->onClosedByTap([this] { countriesClosed(); });
    // The list reaches the bottom of the screen, where the back button would stand over its last row; a
    // tap beside it or the back key closes it.
    top_->onFlagTap([this] {
        if (!panelsClosed()) return;
        // The list opens without a sound in either lobby; a choice clicks.
        network_->hide();
        countries_->open();
        hideBannerOnShortScreen();
    });
}

void LobbyShell::countriesClosed() {
    // The list opens only over the bare lobby.
    if (!anyPanelOpen()) closeAll();
}

void LobbyShell::buildWheel() {
    WheelHooks hooks;
    hooks.clickOnOpen = look_.openingClicks;
    // The panels' backdrops cover the wheel's button, so it opens only over the bare lobby.
    hooks.opened = [this] { showBack(); };
    hooks.closed = [this] {
        back_->setScale(0);
        Root::get()->hideAds(5);
    };
    hooks.coinsChanged = [this](int total) { showCoins(std::to_string(total)); };
    wheel_ = std::make_unique<LuckyWheel>(lobby_, centre(), *top_, std::move(hooks));
    top_->onPlusTap([this] {
        offerRewardedCoins();
        if (look_.openingClicks) click();
        hideBannerOnShortScreen();
    });
}

void LobbyShell::buildButtons() {
    // Below the lucky wheel and its countdown, clear of the top panel on every screen height.
    language_ = ui::addInMenu(lobby_,
                              ui::pictureButton(
                                  "btn_MultiLanguage.png",
                                  [this] { openOverBareLobby([this] { languages_->open(); }, false); }, 255),
                              1);
    language_->setPosition(87, win_.height - 382);

    auto other = ui::pictureButton(
        look_.switchPicture,
        [this] {
            if (hooks_.setUpOpen && hooks_.setUpOpen()) return;
            click();
            if (hooks_.leaving) hooks_.leaving();
            GameUtils::get()->createScene(static_cast<int>(look_.other), 0, 0);
        },
        180);
    other->setPosition(690, win_.height - 220);
    other->setEnabled(false);
    switch_ = ui::addInMenu(lobby_, other, 1);
    switch_->runAction(engine::act::sequence(engine::act::delay(1.0),
                                             engine::act::call([this] { switch_->setEnabled(true); })));

    auto rules = ui::pictureButton("rules_btn.png", [this] {
        if (!panelsClosed() || !hooks_.rulesTapped) return;
        showBack();
        hooks_.rulesTapped();
    });
    rules->setPosition(win_.width / 2, 65);
    const engine::Size rs = rules->contentSize();
    ui::addCaption(
        *rules, {translate("RULES"), "ObelixPro-cyr.ttf", 33, {14, 0}, {rs.width * 0.62f, rs.height * 0.6f}});
    rules->setScale(look_.rulesShown ? 1 : 0);
    rules_ = ui::addInMenu(lobby_, rules, 1);

    auto back = ui::pictureButton(
        "btn_back.png", [this] { backTapped(); }, 150);
    back->setPosition(50, win_.height / win_.width > kTallScreen ? 170 : 50);
    back->setScale(0);
    back_ = ui::addInMenu(lobby_, back, 50);
    // The lobby opens with no panel, so the panel ad goes too, also where a lobby is built without the
    // router.
    Root::get()->hideAds(5);
}

void LobbyShell::showCoins(const std::string& text) {
    top_->showCoins(text);
    profile_->coinLabel().setString(text);
}

void LobbyShell::openOverBareLobby(const std::function<void()>& open, bool sound) {
    if (!panelsClosed()) return;
    if (sound) click();
    open();
    showBack();
}

void LobbyShell::listenKeys(engine::Node& scene) {
    engine::Director::instance().addKeyListener(&scene, [this](engine::Key key) {
        if (key == engine::Key::Back) backKey();
    });
}

void LobbyShell::stopKeys(engine::Node& scene) {
    engine::Director::instance().removeKeyListener(&scene);
}

bool LobbyShell::cardAllowed(int card) {
    click();
    const bool online = card == OnlineCard || card == FriendsCard;
    if (online && UpdatePopup::onlineClosed()) {
        update_->showNotCompatible();
        return false;
    }
    return true;
}

void LobbyShell::cardOpened(int card) {
    carousel_->press(card);
    showBack();
}

void LobbyShell::hideBannerOnShortScreen() const {
    if (win_.height / win_.width <= kTallScreen) Root::get()->hideAds(1);
}

void LobbyShell::showBack() {
    back_->setScale(1);
    hideBannerOnShortScreen();
}

void LobbyShell::hideBack() {
    back_->setScale(0);
}

bool LobbyShell::backShown() const {
    return back_->scale() != 0.0f;
}

bool LobbyShell::anyPanelOpen() const {
    return (hooks_.setUpOpen && hooks_.setUpOpen()) || profile_->isOpen() || countries_->isOpen() ||
           wheel_->isOpen() || languages_->isOpen() || (shop_ && shop_->isOpen());
}

bool LobbyShell::panelsClosed() const {
    // The back button stands for the panels that the shell does not see, such as the rules help.
    return !anyPanelOpen() && !backShown();
}

void LobbyShell::backTapped() {
    click();
    if (hooks_.closeFirst && hooks_.closeFirst()) return;
    closeAll();
}

void LobbyShell::closeAll() {
    back_->setScale(0);
    Root::get()->hideAds(5);
    if (hooks_.closeSetUp) hooks_.closeSetUp();
    profile_->close();
    countries_->close();
    if (shop_) shop_->close();
    wheel_->close();
    languages_->close();
}

void LobbyShell::backKey() {
    if (countries_->isOpen()) {
        countries_->close();
        countriesClosed();
        return;
    }
    if (hooks_.closePopupOnTop && hooks_.closePopupOnTop()) return;
    if (backShown()) {
        backTapped();
        return;
    }
    // A panel that hid the back button (the wheel while it spins) keeps the back key too.
    if (anyPanelOpen()) return;
    if (update_->isShown()) {
        update_->hide();
        return;
    }
    if (hooks_.questionShown && hooks_.questionShown()) return;
    quit_->toggle();
}

}  // namespace lobby
