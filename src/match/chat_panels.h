#pragma once
// The chat of an online match, written once for both games: the chat and emoji buttons, the typed-chat
// overlay with its history, the emoji panel and the seats' speech bubbles, and what sending and receiving
// do with them. The player's own message shows at once in seat 0's bubble (and, for a text, in the
// history) and goes to the room through the send seam; a received one shows at its sender's seat.
#include <array>
#include <memory>

#include "engine/core/geometry.h"
#include "match/chat_bubbles.h"
#include "match/chat_message.h"
#include "match/chat_overlay.h"
#include "match/match_host.h"
#include "protocol/values.h"

struct ChatMessage;

namespace engine {
class Node;
class MenuItemSprite;
}  // namespace engine

namespace match {

class EmojiPanel;

/// Where the two games' chats differ.
struct ChatOptions {
    TypedChatOptions typed;
    BubbleOptions bubbles;
    float ownEmojiScale = 0.7f;           ///< the player's own emoji in its bubble
    float ownDiceScale = 0.8f;            ///< the player's own dice face
    float receivedScale = 0.7f;           ///< any picture from another player
    std::array<engine::Vec2, 2> buttons;  ///< the chat and the emoji button
    float buttonScale = 1;
    float buttonScaleY = 1;  ///< a further vertical stretch
    int buttonsZ = 110;
    int panelZ = 115;     ///< the emoji panel's z on the layer of the seats
    float phrasesY = 11;  ///< the foot of the emoji panel's phrase list in its box
};
/// The options of a game's match with `seats` seats on a screen of `screen`.
ChatOptions chatOptions(Game game, int seats, engine::Size screen);

class MatchChat {
  public:
    /// Built on `seatLayer` (buttons, bubbles, emoji panel) and the host's match layer (typed chat). Offline
    /// the buttons never show; online they wait for setButtonsEnabled.
    MatchChat(MatchHost& host, engine::Node& seatLayer, ChatOptions options, ChatSend send);
    MatchChat(const MatchChat&) = delete;
    MatchChat& operator=(const MatchChat&) = delete;
    ~MatchChat();

    /// The match started or was restored (true), or the buttons are locked again (false).
    void setButtonsEnabled(bool on);

    /// A tap on the chat button (tag 0: the typed chat) or the emoji button (tag 1: the emoji panel).
    void tapButton(int tag);
    void openTypedChat();
    void openEmojiPanel();
    /// The typed chat's close button.
    void closeTypedChat();

    void sendTyped();
    void sendPhrase(int tag);
    void sendPicture(protocol::ChatPicture picture);
    /// Another player's message, already at its local seat. A picture that names no chat picture shows
    /// nothing.
    void receive(const ChatMessage& message);

    /// The typed chat and the emoji panel as the back handling sees them.
    bool isOpen(ScenePanel panel) const;
    void close(ScenePanel panel);

    TypedChat& typed() const { return *typed_; }
    EmojiPanel& emoji() const { return *emoji_; }
    SeatBubbles& bubbles() const { return *bubbles_; }
    engine::MenuItemSprite& button(int tag) const { return *buttons_[tag == 0 ? 0 : 1]; }

  private:
    void addButtons(engine::Node& seatLayer);
    void send(std::string msg, bool picture);

    MatchHost& host_;
    ChatOptions options_;
    ChatSend send_;
    std::unique_ptr<SeatBubbles> bubbles_;
    std::unique_ptr<EmojiPanel> emoji_;
    std::unique_ptr<TypedChat> typed_;
    std::array<engine::MenuItemSprite*, 2> buttons_{};
    std::array<std::shared_ptr<engine::Node>, 2> menus_;
};

}  // namespace match
