/*
 * Puts a tap-catching layer with one caption on the match layer in the constructor and afterwards
 * just switches its visibility and size.
 */
#include "match/reconnect_notice.h"

#include "engine/nodes/label.h"
#include "match/match_host.h"
#include "match/overlay_frame.h"
#include "services/translate.h"

namespace match {

ReconnectNotice::ReconnectNotice(MatchHost& host, std::function<void()> onBackdrop) {
    layer_ = addOverlayLayer(host.matchLayer(), 9);
    addTapCatcher(*layer_, "half_overlay.png", 255, std::move(onBackdrop));
    ui::Caption text = titleText(translate("Network Connection failed. Reconnecting..."), 30);
    text.box = {500, 150};
    text.outline = 1;
    ui::addCaption(*layer_, text);
    layer_->setVisible(false);
}

ReconnectNotice::~ReconnectNotice() {
    layer_->removeFromParent();
}

void ReconnectNotice::show() {
    // A bare setVisible(true) would not do: after dismiss() the layer is shrunk as well as hidden,
    // and would come back at no size.
    showOverlay(*layer_);
}

void ReconnectNotice::hide() {
    layer_->setVisible(false);
}

void ReconnectNotice::dismiss() {
    hideOverlay(*layer_);
}

bool ReconnectNotice::isShown() const {
    return layer_->isVisible();
}

}  // namespace match
