// The chat and the player card of the Snakes & Ladders match: built with the scene, fed by the online
// client, and asked by the back handling whether they are open.
#include "engine/nodes/sprite.h"
#include "match/chat_panels.h"
#include "match/player_card.h"
#include "online/socket_utils.h"
#include "snakes/match/game_play_snl.h"
#include "snakes/match/seat_view.h"

void GamePlaySNL::buildChat() {
    chat_ = std::make_unique<match::MatchChat>(
        *this, *hudLayer_, match::chatOptions(match::Game::Snakes, snakes::kSeats, place_.screen),
        [](const protocol::SendMessage& message) { SocketUtils::get()->sendMsg(message); });
    card_ = std::make_unique<match::PlayerCard>(
        *this, match::playerCardOptions(match::Game::Snakes),
        [this](int seat) -> const engine::Node* { return seats_ ? seats_->base(seat) : nullptr; });
}

void GamePlaySNL::showChatMessage(const ChatMessage& message) {
    if (chat_) chat_->receive(message);
}

void GamePlaySNL::enableChat(bool on) {
    if (chat_) chat_->setButtonsEnabled(on);
}

bool GamePlaySNL::chatPanelOpen(match::ScenePanel panel) const {
    if (panel == match::ScenePanel::PlayerCard) return card_ && card_->isOpen();
    return chat_ && chat_->isOpen(panel);
}

void GamePlaySNL::closeChatPanel(match::ScenePanel panel) {
    if (panel == match::ScenePanel::PlayerCard && card_) card_->close();
    if (chat_) chat_->close(panel);
}
