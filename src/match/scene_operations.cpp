// The named operations of both match scenes: each hands one button, backdrop, timer or service call to
// the panel that does the work.
#include "engine/core/director.h"
#include "engine/core/touch.h"
#include "match/back_handler.h"
#include "match/chat_panels.h"
#include "match/label_fit.h"
#include "match/match_overlays.h"
#include "match/online_scene.h"
#include "match/overlay_frame.h"
#include "match/quit_popup.h"
#include "match/rate_us_popup.h"
#include "match/result_overlay.h"
#include "match/room_dismissed_notice.h"
#include "services/user_data.h"

namespace match {

// Hooks the scene into the layer's touches and the director's keys. The touch lambdas turn a
// location into the layer's own coordinates at the moment of the event, so the onTouch methods
// work in layer units even if the layer has been moved or scaled since this call.
void OnlineScene::createAllListener() {
    engine::Node& layer = matchLayer();
    engine::TouchHandler touches;
    touches.kind = engine::TouchHandler::Kind::Background;
    touches.began = [this, &layer](const engine::Touch& t) {
        // The answer of onTouchBegan goes back to the touch system; the other callbacks return
        // nothing.
        return onTouchBegan(layer.convertToNodeSpace(t.location));
    };
    touches.moved = [this, &layer](const engine::Touch& t) {
        onTouchMoved(layer.convertToNodeSpace(t.location));
    };
    touches.ended = [this, &layer](const engine::Touch& t) {
        onTouchEnded(layer.convertToNodeSpace(t.location));
    };
    touches.cancelled = [this](const engine::Touch&) { onTouchCancelled(); };
    layer.setTouchHandler(std::move(touches));
    // The listener goes with the layer: a node takes its key listener with it when it is destroyed.
    engine::Director::instance().addKeyListener(&layer, [this](engine::Key key) { onKeyReleased(key); });
}

// Acts on two numbers: 0 rebuilds the waiting room and 5 shows the result. Another number does
// nothing.
void OnlineScene::createLayerOf(int n) {
    // With no stored "roomID" the room is rebuilt with a single space as its code, not with an
    // empty string.
    if (n == 0) rebuildWaitingRoom(UserData::get()->getStringForKey("roomID", " "));
    if (n == 5) overlays().showResult();
}

bool OnlineScene::isPlayerHuman(rules::LocalSeat seat) const {
    // The parameter hides the method seat() here, so this-> is needed to reach it.
    return this->seat(seat.value).kind == SeatType::Human;
}

bool OnlineScene::isPlayerCPU(rules::LocalSeat seat) const {
    return this->seat(seat.value).kind == SeatType::CPU;
}

void OnlineScene::setLableString(engine::Label* label, const std::string& text, float maxWidth) {
    // The match:: prefix is needed: inside the class the bare name finds this method first, which
    // takes the same arguments and would call itself without end.
    match::setLableString(label, text, maxWidth);
}

// The buttons' and keys' handlers act on the scene through its overlays, so none is const.
// NOLINTBEGIN(readability-make-member-function-const)
void OnlineScene::onKeyReleased(engine::Key key) {
    overlays().back().keyReleased(key);
}

void OnlineScene::backCall() {
    overlays().back().backCall();
}

void OnlineScene::stopAllActions() {
    suspendForReconnect();
}

// Tag 0 closes the quit popup and tag 1 quits the match. The click sounds for other tags too.
void OnlineScene::exitBtnTapped(int tag) {
    playClick();
    if (tag == 0) overlays().quit().close();
    if (tag == 1) overlays().quit().quit();
}

void OnlineScene::rePlayClicked() {
    overlays().result().rematch();
}

void OnlineScene::homeClicked() {
    overlays().result().exit();
}

void OnlineScene::watchClick() {
    overlays().result().watch();
}

void OnlineScene::addParticle(float /*dt*/) {
    overlays().result().addParticle();
}

void OnlineScene::rateBtnClick(int tag) {
    if (tag == 0) overlays().rate().rate();
    if (tag == 1) overlays().rate().later();
}

void OnlineScene::shareRoomCode() {
    // The pointer is null while there is no waiting room, and the tap then does nothing.
    if (WaitingRoom* room = online().waitingRoom()) room->share();
}

void OnlineScene::vsFplayClick() {
    if (WaitingRoom* room = online().waitingRoom()) room->pressStart();
}

// Tag 0 asks whether to leave the room and tag 1 closes the rules.
void OnlineScene::vsFbackClick(int tag) {
    playClick();
    if (tag == 0) openPanel(ScenePanel::LeaveConfirmation);
    if (tag == 1) overlays().closeRules();
}

void OnlineScene::leaveGameClick(int tag) {
    playClick();
    WaitingRoom* room = online().waitingRoom();
    // The click has sounded by now; without a room there is nothing to close or leave.
    if (!room) return;
    if (tag == 0) room->closeLeaveConfirmation();
    if (tag == 1) room->leave();
}

void OnlineScene::roomDismissOkClick() {
    playClick();
    if (RoomDismissedNotice* notice = online().roomDismissedNotice()) notice->acknowledge();
}

void OnlineScene::chatClick(int tag) {
    overlays().chat().tapButton(tag);
}

void OnlineScene::sendMsgClick() {
    overlays().chat().sendTyped();
}

void OnlineScene::chatLayerCloseBtn() {
    overlays().chat().closeTypedChat();
}

void OnlineScene::textBgButtonClick(int tag) {
    overlays().chat().sendPhrase(tag);
}

void OnlineScene::emojiButtonClick(int tag) {
    // Button tags count from 0 and the pictures sent count from 1: tag 0 sends emoji 1, and the
    // last valid tag, kEmojis - 1, sends emoji kEmojis. A tag outside that range sends nothing.
    if (tag >= 0 && tag < protocol::ChatPicture::kEmojis) {
        overlays().chat().sendPicture({protocol::ChatPicture::Kind::Emoji, tag + 1});
    }
}

void OnlineScene::diceEmojiClick(int tag) {
    // Same numbering as the emojis: tag 0 sends dice face 1, and tags from kDiceFaces on are
    // dropped.
    if (tag >= 0 && tag < protocol::ChatPicture::kDiceFaces) {
        overlays().chat().sendPicture({protocol::ChatPicture::Kind::DiceFace, tag + 1});
    }
}
// NOLINTEND(readability-make-member-function-const)

void OnlineScene::setPlayerInfo(rules::LocalSeat seat) {
    // A seat number outside the board opens no card.
    if (seat.value >= 0 && seat.value < seatCount()) overlays().card().show(seat.value);
}

}  // namespace match
