/*
 * Wires the quit popup, rate-us popup, result overlay, online flow and back handling into one set
 * of panels. The home button and the keys both lead to the back handler, and closing steps of the
 * popups return there too. Results asked for by the scene or by the online flow go through
 * showResult, and one ledger is shared by both.
 */
#include "snakes/match/match_overlays.h"

#include "engine/core/director.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/menu_item.h"
#include "match/back_handler.h"
#include "match/quit_popup.h"
#include "match/rate_us_popup.h"
#include "match/result_overlay.h"

namespace snakes {
namespace {

match::ResultOptions snakesResult() {
    return match::resultOptions(match::Game::Snakes);
}

}  // namespace

MatchOverlays::MatchOverlays(match::MatchHost& host, engine::Node& hudLayer, engine::Vec2 homeAt,
                             match::OnlineBoard& board, const match::OnlineOptions& online)
    : layer_(host.matchLayer()), ledger_(host) {
    // The callbacks look up back_ and result_ through this when they run, so they may name panels
    // that are built further down.
    quit_ = std::make_unique<match::QuitPopup>(host, [this] { back_->backCall(); });
    rate_ = std::make_unique<match::RateUsPopup>(
        host, [this] { result_->stopCelebration(); }, [this] { back_->backCall(); });
    result_ =
        std::make_unique<match::ResultOverlay>(host, ledger_, snakesResult(), [this] { rate_->open(); });
    online_ = std::make_unique<match::OnlineMatch>(host, board, ledger_, online);
    online_->showResult = [this] { showResult(); };
    // Built last because it takes plain pointers to the other panels; being declared last, it is
    // also destroyed first.
    back_ = std::make_unique<match::BackHandler>(
        host,
        match::MatchPanels{quit_.get(), result_.get(), online_->reconnectNotice(),
                           online_->roomDismissedNotice(), nullptr},
        match::backOptions(false));

    auto home = engine::MenuItemImage::create("btn_home.png", "btn_home.png", "disable_home_btn.png",
                                              [this](engine::Node*) { back_->backCall(); });
    home->setPosition(homeAt);
    // Online the button stays disabled until setHomeEnabled(true).
    home->setEnabled(host.playMode() != GameMode::Online);
    home_ = home.get();
    auto menu = engine::Menu::create({home});
    // At the origin, so homeAt counts directly in hudLayer's coordinates.
    menu->setPosition(0, 0);
    hudLayer.addChild(std::move(menu), 110);
    engine::Director::instance().addKeyListener(&layer_,
                                                [this](engine::Key key) { back_->keyReleased(key); });
}

MatchOverlays::~MatchOverlays() {
    // The listener captures this, so it must not outlive the object; the layer's address is the
    // key it was added under.
    engine::Director::instance().removeKeyListener(&layer_);
}

void MatchOverlays::setHomeEnabled(bool enabled) {
    home_->setEnabled(enabled);
}

void MatchOverlays::showResult() {
    result_->show();
}

}  // namespace snakes
