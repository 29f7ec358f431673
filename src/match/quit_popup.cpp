/*
 * Asks whether to quit the match, over a layer that is built once and then shown and hidden. Yes
 * leads to quit and No to close, while a tap beside the box goes to the caller's function.
 */
#include "match/quit_popup.h"

#include "engine/actions/act.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu.h"
#include "match/match_exit.h"
#include "match/match_host.h"
#include "match/overlay_frame.h"
#include "services/ads_utils.h"
#include "services/translate.h"

namespace match {

QuitPopup::QuitPopup(MatchHost& host, std::function<void()> onBackdrop) : host_(host) {
    layer_ = addOverlayLayer(host.matchLayer(), 8);
    hidePauseAds(host.playMode() == GameMode::Online);
    // At opacity 0 this picture only serves the taps; the dimming comes from the sprite added
    // next.
    addTapCatcher(*layer_, "bg.jpg", 0, std::move(onBackdrop));
    const engine::Size s = layer_->contentSize();
    auto dim = engine::Sprite::create("overlay.png");
    dim->setPosition(s.width / 2, s.height / 2);
    layer_->addChild(dim);
    auto box = quitQuestionBox([this] { quit(); }, [this] { close(); });
    box->setPosition(s.width / 2, s.height / 2);
    layer_->addChild(box);
    hideOverlay(*layer_);
}

QuitPopup::~QuitPopup() {
    // The buttons' callbacks use `this`, so the layer must not outlive the popup in the match
    // layer.
    layer_->removeFromParent();
}

void QuitPopup::open() {
    layer_->setVisible(true);
    // Ends a growth still running, so that a repeated open starts again from 0 with a single
    // action.
    layer_->stopAllActions();
    layer_->setScale(0);
    layer_->runAction(engine::act::scaleTo(0.2, 1.0f));
    AdsUtils::showAds(AdsType::MatchPause);
}

void QuitPopup::close() {
    hideOverlay(*layer_);
    hidePauseAds(host_.playMode() == GameMode::Online);
}

void QuitPopup::closeByKey() {
    layer_->stopAllActions();
    layer_->setVisible(false);
    hidePauseAds(host_.playMode() == GameMode::Online);
}

void QuitPopup::quit() {
    AdsUtils::showAds(AdsType::MatchExit);
    leaveMatch(host_, kNoOpenMode);
}

bool QuitPopup::isOpen() const {
    // Visibility alone decides, since the scale is still 0 when the popup begins to open.
    return layer_->isVisible();
}

}  // namespace match
