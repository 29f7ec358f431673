/*
 * Creates the overlays of one match and wires them to each other through callbacks. The home
 * button and the backdrops of the quit popup, rules help and rate-us popup lead to the back
 * handler; the online match calls for the result overlay, which can open the rate-us popup, which
 * in turn can stop the celebration. The result overlay and the online match share one ledger, and
 * so its once-only flags. The callbacks look up their panels when they run, so none may fire
 * before the constructor has finished.
 */
#include "match/match_overlays.h"

#include "engine/widgets/menu.h"
#include "engine/widgets/menu_item.h"
#include "match/back_handler.h"
#include "match/chat_panels.h"
#include "match/quit_popup.h"
#include "match/rate_us_popup.h"
#include "match/result_overlay.h"
#include "match/rules_help.h"
#include "online/socket_utils.h"
#include "services/views.h"

namespace match {

MatchOverlays::MatchOverlays(MatchHost& host, engine::Node& seatLayer, OnlineBoard& board,
                             OverlayOptions options)
    : layer_(host.matchLayer()), ledger_(host) {
    // Every backdrop is the back action, which leaves the quit popup, the rules help and the rate-us
    // popup as they are.
    quit_ = std::make_unique<QuitPopup>(host, [this] { back_->backCall(); });
    // The help lies on the seats' layer, under the quit popup that a tap beside it may open.
    if (options.rulesHelp) {
        // Without this option rules_ stays null, which the rules methods below and the pointer
        // given to the back handler allow for.
        rules_ = std::make_unique<RulesHelp>(seatLayer, RulesHelpOptions{ludoRulePages()},
                                             [this] { back_->backCall(); });
    }
    // result_ does not exist yet at this point; the callback reads the member only when it is
    // called.
    rate_ = std::make_unique<RateUsPopup>(
        host, [this] { result_->stopCelebration(); }, [this] { back_->backCall(); });
    result_ = std::make_unique<ResultOverlay>(host, ledger_, resultOptions(options.game),
                                              [this] { rate_->open(); });
    OnlineOptions online;
    online.game = options.game;
    online.seats = options.seats;
    online_ = std::make_unique<OnlineMatch>(host, board, ledger_, online);
    online_->showResult = [this] { showResult(); };
    // Takes raw pointers to panels and notices, so it has to come after quit_, rules_, result_ and
    // online_ are built.
    back_ = std::make_unique<BackHandler>(host,
                                          MatchPanels{quit_.get(), result_.get(), online_->reconnectNotice(),
                                                      online_->roomDismissedNotice(), rules_.get()},
                                          backOptions(options.game == Game::Ludo));
    addHomeButton(seatLayer, options.homeAt, host.playMode() != GameMode::Online);

    chat_ = std::make_unique<MatchChat>(
        host, seatLayer, chatOptions(options.game, options.seats, options.screen),
        [](const protocol::SendMessage& message) { SocketUtils::get()->sendMsg(message); });
    // Comes last because it moves the avatars out of `options`.
    card_ = std::make_unique<PlayerCard>(host, playerCardOptions(options.game), std::move(options.avatars));
}

// Defined here, where the included headers give the full panel types that destroying a unique_ptr
// needs.
MatchOverlays::~MatchOverlays() = default;

void MatchOverlays::addHomeButton(engine::Node& seatLayer, engine::Vec2 at, bool enabled) {
    auto home = engine::MenuItemImage::create("btn_home.png", "btn_home.png", "disable_home_btn.png",
                                              [this](engine::Node*) { back_->backCall(); });
    home->setPosition(at);
    home->setEnabled(enabled);
    // A plain pointer: the menu added to the seats' layer keeps the button alive, so home_ is
    // valid only while that menu exists.
    home_ = home.get();
    auto menu = engine::Menu::create({home});
    menu->setPosition(0, 0);
    seatLayer.addChild(std::move(menu), 110);
}

engine::Node& MatchOverlays::homeButton() const {
    return *home_;
}

void MatchOverlays::setHomeEnabled(bool enabled) {
    home_->setEnabled(enabled);
    // The chat buttons follow the home button, so this may be called only once chat_ is built.
    chat_->setButtonsEnabled(enabled);
}

void MatchOverlays::showResult() {
    result_->show();
}

void MatchOverlays::openRules() {
    if (rules_) rules_->open();
}

void MatchOverlays::closeRules() {
    if (rules_) rules_->close();
}

bool MatchOverlays::rulesOpen() const {
    return rules_ && rules_->isOpen();
}

bool MatchOverlays::isOpen(ScenePanel panel) const {
    if (panel == ScenePanel::PlayerCard) return card_->isOpen();
    // Every panel but the player card is the chat's to answer for.
    return chat_->isOpen(panel);
}

void MatchOverlays::close(ScenePanel panel) {
    if (panel == ScenePanel::PlayerCard) card_->close();
    chat_->close(panel);
}

void MatchOverlays::receiveChat(const ChatMessage& message) {
    chat_->receive(message);
}

}  // namespace match
