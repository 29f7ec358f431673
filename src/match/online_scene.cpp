#include "match/online_scene.h"

#include "match/online_match.h"

namespace match {

bool OnlineScene::isPanelOpen(ScenePanel panel) const {
    return chatPanelOpen(panel) || online().isPanelOpen(panel);
}

void OnlineScene::closePanel(ScenePanel panel) {
    closeChatPanel(panel);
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

int OnlineScene::waitingSlots() const {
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
