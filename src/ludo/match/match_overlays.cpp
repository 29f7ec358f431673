/*
 * Builds the panels over the match and wires them together through callbacks. The result overlay
 * opens the rate-us popup, and the home button and the keys both end in the back handler. The
 * callbacks capture `this` and look up a panel only when they run, so a panel may name one that is
 * built later.
 */
#include "ludo/match/match_overlays.h"

#include "engine/core/director.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/menu_item.h"
#include "match/back_handler.h"
#include "match/quit_popup.h"
#include "match/rate_us_popup.h"
#include "match/result_overlay.h"
#include "match/rules_help.h"

namespace ludo {

MatchOverlays::MatchOverlays(match::MatchHost& host, engine::Node& boardLayer, engine::Vec2 homeAt)
    : layer_(host.matchLayer()), ledger_(host) {
    quit_ = std::make_unique<match::QuitPopup>(host, [this] { quit_->close(); });
    rules_ = std::make_unique<match::RulesHelp>(layer_, match::RulesHelpOptions{match::ludoRulePages()},
                                                [this] { rules_->close(); });
    // result_ is still empty here; the callback needs it only once the popup is in use.
    rate_ = std::make_unique<match::RateUsPopup>(
        host, [this] { result_->stopCelebration(); }, [] {});
    result_ = std::make_unique<match::ResultOverlay>(host, ledger_, match::resultOptions(match::Game::Ludo),
                                                     [this] { rate_->open(); });
    // The handler gets plain pointers, so these three panels must exist by now. back_ is declared
    // after them and is therefore destroyed first.
    back_ = std::make_unique<match::BackHandler>(
        host, match::MatchPanels{quit_.get(), result_.get(), nullptr, nullptr, rules_.get()},
        match::backOptions(true));

    auto home = engine::MenuItemImage::create("btn_home.png", "btn_home.png", "disable_home_btn.png",
                                              [this](engine::Node*) { back_->backCall(); });
    home->setPosition(homeAt);
    auto menu = engine::Menu::create({home});
    // With the menu at the origin, homeAt is a position on boardLayer itself.
    menu->setPosition(0, 0);
    boardLayer.addChild(std::move(menu), 110);
    engine::Director::instance().addKeyListener(&layer_,
                                                [this](engine::Key key) { back_->keyReleased(key); });
}

MatchOverlays::~MatchOverlays() {
    // The listener uses back_, so it has to go before the members are destroyed.
    engine::Director::instance().removeKeyListener(&layer_);
}

void MatchOverlays::showResult() {
    result_->show();
}

void MatchOverlays::openRules() {
    rules_->open();
}

bool MatchOverlays::rulesOpen() const {
    return rules_->isOpen();
}

}  // namespace ludo
