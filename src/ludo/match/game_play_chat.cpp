// The chat and the player card of the Ludo match: built with the scene, fed by the online client, and
// asked by the back handling whether they are open.
#include "engine/nodes/sprite.h"
#include "ludo/match/game_play.h"
#include "ludo/match/seat_panel.h"
#include "match/chat_panels.h"
#include "match/player_card.h"
#include "online/socket_utils.h"

void GamePlay::buildChat() {
    chat_ = std::make_unique<match::MatchChat>(
        *this, *boardLayer_, match::chatOptions(match::Game::Ludo, frame_.seats(), frame_.screen),
        [](const protocol::SendMessage& message) { SocketUtils::get()->sendMsg(message); });
    card_ = std::make_unique<match::PlayerCard>(
        *this, match::playerCardOptions(match::Game::Ludo),
        [this](int seat) -> const engine::Node* { return seats_ ? seats_->avatarFrame(seat) : nullptr; });
}

void GamePlay::showChatMessage(const ChatMessage& message) {
    if (chat_) chat_->receive(message);
}

void GamePlay::enableChat(bool on) {
    if (chat_) chat_->setButtonsEnabled(on);
}

bool GamePlay::chatPanelOpen(match::ScenePanel panel) const {
    if (panel == match::ScenePanel::PlayerCard) return card_ && card_->isOpen();
    return chat_ && chat_->isOpen(panel);
}

void GamePlay::closeChatPanel(match::ScenePanel panel) {
    if (panel == match::ScenePanel::PlayerCard && card_) card_->close();
    if (chat_) chat_->close(panel);
}
