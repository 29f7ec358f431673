/*
 * Turns the online client's events and the panels' questions into calls on the match's online flow
 * and overlays, which it reaches through the derived scene. Match events that need the board are
 * dropped until seatsBuilt says it exists, and waiting-room requests do nothing when there is no
 * room. startMatch gives local matches their seats at once, online ones only on a rejoin. The
 * turn's delayed steps run on the node that addTimer creates.
 */
#include "match/online_scene.h"

#include <cmath>

#include "engine/core/node.h"
#include "match/match_overlays.h"
#include "match/online_match.h"
#include "match/rate_us_popup.h"
#include "services/game_utils.h"
#include "services/root.h"

namespace match {
namespace {

/// The game speeds that a match plays at, in seconds per unit (0.46 by default).
constexpr float kFastestUnit = 0.05f;
constexpr float kSlowestUnit = 2.0f;

}  // namespace

float OnlineScene::storedMotionUnit() {
    // A unit outside this range (an edited store) would freeze the match or run it faster than the eye.
    const float t = GameUtils::get()->SpeedBar;
    // Both limits are allowed: 2.0 is kept, while 0, 2.5 or a NaN gives 0.46.
    return std::isfinite(t) && t >= kFastestUnit && t <= kSlowestUnit ? t : 0.46f;
}

void OnlineScene::openMatch() {
    Root::get()->loadAds(4);
    GameUtils::get()->stopSounds();
}

void OnlineScene::addTimer() {
    auto timer = engine::Node::make();
    // The raw pointer is taken before the move, which leaves the local pointer empty. The node
    // then belongs to the match layer, and timerNode must not be used before this has run.
    timer_ = timer.get();
    steps_.attach(*timer_);
    matchLayer().addChild(std::move(timer));
}

void OnlineScene::after(float seconds, std::function<void()> fn) {
    steps_.after(seconds, std::move(fn));
}

void OnlineScene::setMatchPaused(bool paused) {
    // Holds only the steps given to after(); the online flow's own delays run on another node.
    steps_.setPaused(paused);
}

void OnlineScene::startMatch() {
    // requestRoom returns true only for a rejoin, so a new online room gets no seats here.
    const GameMode mode = playMode();
    if (mode == GameMode::VsComputer || mode == GameMode::LocalMultiplayer) {
        GameUtils::get()->playSFX("ludo_start.mp3");
        createPlayer();
    } else if (online().requestRoom()) {
        createPlayer();
    }
}

OnlineMatch& OnlineScene::online() const {
    // Reached through the overlays, so these must be built before events are passed on.
    return overlays().online();
}

bool OnlineScene::isPanelOpen(ScenePanel panel) const {
    return overlays().isOpen(panel) || online().isPanelOpen(panel);
}

void OnlineScene::closePanel(ScenePanel panel) {
    // Both owners are told without asking which has the panel; the online flow ignores what is not
    // its own.
    overlays().close(panel);
    online().closePanel(panel);
}

void OnlineScene::openPanel(ScenePanel panel) {
    online().openPanel(panel);
}

bool OnlineScene::isAutoPlay() const {
    return online().isAuto();
}

void OnlineScene::endAutoPlay() {
    online().endAutoByTap();
}

MatchServer& OnlineScene::server() {
    return online().server();
}

bool OnlineScene::rateOpened() const {
    return overlays().rate().storeOpened();
}

void OnlineScene::suspendForReconnect() {
    if (playMode() != GameMode::Online) return;
    // The connection may drop while away, whatever the screen has built: the return asks for the room.
    online().markForReconnect();
    // Before the screen is complete there is nothing to freeze, and no match to rejoin from the lobby.
    if (!seatsBuilt()) return;
    online().suspend();
}

// NOLINTNEXTLINE(readability-make-member-function-const): changes the result panel
void OnlineScene::setHomeEnabled(bool enabled) {
    overlays().setHomeEnabled(enabled);
}

void OnlineScene::showChatMessage(const ChatMessage& message) {
    overlays().receiveChat(message);
}

int OnlineScene::waitingSlots() const {
    // 0 means there is no waiting room; one merely hidden at the start of the match still reports
    // its slots.
    const WaitingRoom* room = online().waitingRoom();
    return room ? room->slots() : 0;
}

void OnlineScene::showWaitingSlotPicture(int slot, const std::string& path, float width) {
    if (WaitingRoom* room = online().waitingRoom()) room->showSlotPicture(slot, path, width);
}

void OnlineScene::onlineSetDiceEnabled(bool enabled) {
    setDiceEnabled(enabled);
}

void OnlineScene::showRoomCode(const std::string& code) {
    if (WaitingRoom* room = online().waitingRoom()) room->showCode(code);
}

void OnlineScene::onlineGameStart(const OnlineStart& start) {
    if (!seatsBuilt()) return;
    online().gameStarted(start);
    setHomeEnabled(true);
}

void OnlineScene::resetTurnRing() {
    online().resetRing();
}

void OnlineScene::onlineSetDiceColor(rules::LocalSeat seat) {
    if (!seatsBuilt()) return;
    // The last turn's leftovers end before the new seat is highlighted, or an old token choice
    // could still be offered in the new turn.
    turnBegins();
    online().startTurn(seat);
}

std::optional<rules::LocalSeat> OnlineScene::currentTurnSeat() const {
    return online().currentSeat();
}

void OnlineScene::onlineStartTurnRing() {
    online().restartRing();
}

void OnlineScene::onlinePlayerWin(const OnlineFinish& finish) {
    if (seatsBuilt()) online().finish(finish);
}

void OnlineScene::onlinePlayerLeave(const OnlineFinish& finish) {
    if (seatsBuilt()) online().leave(finish);
}

void OnlineScene::onlineResult(const OnlineFinish& finish) {
    if (seatsBuilt()) online().result(finish);
}

void OnlineScene::showRoomDismissed() {
    online().showRoomDismissed();
}

void OnlineScene::setIsAuto() {
    online().markAuto();
}

std::optional<int> OnlineScene::takeWaitingSlot(const WaitingPlayer& player) {
    return online().takeWaitingSlot(player);
}

void OnlineScene::onlineRejoined() {
    online().rejoined();
    // An online match is built with the home button and the chat off, and a rejoined one may have
    // missed the start event that turns them on.
    setHomeEnabled(true);
}

void OnlineScene::rebuildWaitingRoom(const std::string& code) {
    online().rebuildWaitingRoom(code);
}

bool OnlineScene::needsReconnect() const {
    return online().needsReconnect();
}

void OnlineScene::showReconnecting(bool shown) {
    online().showReconnecting(shown);
}

void OnlineScene::freeWaitingSlot(const std::string& id) {
    if (WaitingRoom* room = online().waitingRoom()) room->release(id);
}

void OnlineScene::setStartEnabled(bool enabled) {
    if (WaitingRoom* room = online().waitingRoom()) room->setStartEnabled(enabled);
}

}  // namespace match
