/*
 * Chooses what a request to go back does, by testing the open panels in a fixed order and acting
 * on the first that matches. backCall() and keyReleased() are separate ways in with different
 * rules; the key passes a one-second lock before it reaches backKey(). When nothing else claims
 * the request, both open the quit panel. The panel pointers may be null, so they are tested before
 * use.
 */
#include "match/back_handler.h"

#include "engine/actions/act.h"
#include "engine/core/node.h"
#include "match/match_exit.h"
#include "match/match_host.h"
#include "match/overlay_frame.h"
#include "match/quit_popup.h"
#include "match/reconnect_notice.h"
#include "match/result_overlay.h"
#include "match/room_dismissed_notice.h"
#include "match/rules_help.h"

namespace match {
namespace {

/// Tag of the delay that lifts the key lock, on the match layer.
constexpr int kKeyLockTag = 0x6B6C;

}  // namespace

BackOptions backOptions(bool ludo) {
    return ludo ? BackOptions{true, true} : BackOptions{false, false};
}

BackHandler::BackHandler(MatchHost& host, MatchPanels panels, BackOptions options)
    : host_(host), panels_(panels), options_(options) {}

// NOLINTNEXTLINE(readability-make-member-function-const): opens the quit panel
void BackHandler::openQuit() {
    if (panels_.quit) panels_.quit->open();
}

void BackHandler::backCall() {
    if (host_.isPanelOpen(ScenePanel::EmojiPanel)) return host_.closePanel(ScenePanel::EmojiPanel);
    if (host_.isPanelOpen(ScenePanel::TypedChat)) return;  // only its own buttons close it
    if (host_.isPanelOpen(ScenePanel::PlayerCard)) return host_.closePanel(ScenePanel::PlayerCard);
    // These panels swallow the call: it neither closes them nor opens the quit panel over them.
    if ((panels_.result && panels_.result->exists()) || (panels_.reconnect && panels_.reconnect->isShown()) ||
        host_.isPanelOpen(ScenePanel::WaitingRoom) ||
        (panels_.roomDismissed && panels_.roomDismissed->isShown())) {
        return;
    }
    // Auto play ends first, so reaching the quit panel takes another call.
    if (host_.isAutoPlay()) return host_.endAutoPlay();
    if (panels_.quit && panels_.quit->isOpen()) return;
    // Calls that returned above make no click.
    playClick();
    openQuit();
}

void BackHandler::keyReleased(engine::Key key) {
    // A lock stands for the key listener being off: nothing is delivered, not even the click.
    if (locked_) return;
    // Any key clicks while unlocked, but only Back and Backspace go further and set the lock.
    playClick();
    if (key != engine::Key::Back && key != engine::Key::Backspace) return;
    locked_ = true;
    engine::Node& layer = host_.matchLayer();
    // A delay left from an earlier press could lift the new lock too soon.
    layer.stopActionByTag(kKeyLockTag);
    auto unlock =
        engine::act::sequence(engine::act::delay(1.0), engine::act::call([this] { locked_ = false; }));
    unlock->setTag(kKeyLockTag);
    layer.runAction(std::move(unlock));
    // Comes last, as it can leave the match; the handler's members are not used here afterwards.
    backKey();
}

void BackHandler::onForeground() {
    // The delay goes together with the lock, so the key works at once.
    host_.matchLayer().stopActionByTag(kKeyLockTag);
    locked_ = false;
}

void BackHandler::backKey() {
    if (options_.keyClosesChatOnline && host_.playMode() == GameMode::Online &&
        host_.isPanelOpen(ScenePanel::TypedChat)) {
        return host_.closePanel(ScenePanel::TypedChat);
    }
    if (panels_.roomDismissed && panels_.roomDismissed->isShown()) {
        return panels_.roomDismissed->acknowledge();
    }
    if (panels_.reconnect && panels_.reconnect->isShown()) return panels_.reconnect->dismiss();
    if (host_.isPanelOpen(ScenePanel::WaitingRoom)) {
        // The key is a toggle here: one press asks for confirmation, the next takes the question
        // away.
        if (host_.isPanelOpen(ScenePanel::LeaveConfirmation)) {
            host_.closePanel(ScenePanel::LeaveConfirmation);
        } else {
            host_.openPanel(ScenePanel::LeaveConfirmation);
        }
        return;
    }
    if (panels_.quit && panels_.quit->isOpen()) return panels_.quit->closeByKey();
    if (options_.keyClosesRules && panels_.rules && panels_.rules->isOpen()) return panels_.rules->close();
    if (panels_.result && panels_.result->exists()) return leaveMatch(host_, kNoOpenMode);
    openQuit();
}

}  // namespace match
