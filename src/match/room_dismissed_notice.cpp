#include "match/room_dismissed_notice.h"

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu.h"
#include "match/match_exit.h"
#include "match/match_host.h"
#include "match/match_ledger.h"
#include "match/overlay_frame.h"
#include "services/game_utils.h"
#include "services/translate.h"

namespace match {

RoomDismissedNotice::RoomDismissedNotice(MatchHost& host, MatchLedger& ledger,
                                         std::function<void()> onBackdrop)
    : host_(host), ledger_(ledger) {
    layer_ = addOverlayLayer(host.matchLayer(), 9);
    addTapCatcher(*layer_, "overlay.png", 240, std::move(onBackdrop));
    const engine::Size s = layer_->contentSize();
    auto box = engine::Sprite::create("popupForAll.png");
    box->setPosition(s.width / 2, s.height / 2);
    layer_->addChild(box);
    ui::addCaption(*box, titleText(translate("ROOM DISMISSED"), 40, {0, 117}));
    const TwoLineText message =
        twoLineText("        " + translate("Room is Dismissed."), translate("Please start a new game."), " ");
    ui::addCaption(*box, popupText(message.text, 26, {0, 15}))->setLineSpacing(message.lineSpacing);

    auto ok = ui::pictureButton(
        "popupForAll_btn.png",
        [this] {
            playClick();
            acknowledge();
        },
        255);
    ui::addCaption(*ok, popupText(translate("Ok"), 37, {0, 3}));
    ok->setPosition(box->contentSize().width / 2, box->contentSize().height / 2 - 85);
    auto menu = engine::Menu::create({ok});
    menu->setPosition(0, 0);
    box->addChild(menu, 2);
    hideOverlay(*layer_);
}

RoomDismissedNotice::~RoomDismissedNotice() {
    layer_->removeFromParent();
}

void RoomDismissedNotice::show() {
    showOverlay(*layer_);
}

bool RoomDismissedNotice::isShown() const {
    return layer_->isVisible();
}

void RoomDismissedNotice::acknowledge() {
    // The button and the back key can both fire before the scene changes: pay and leave only once.
    // The server dismisses random rooms too (an entry it would not take): the game comes off the counter
    // that its start raised.
    if (!ledger_.refundEntry(GameUtils::get()->isPWF)) return;
    leaveMatch(host_, kNoOpenMode);
}

}  // namespace match
