#pragma once
// The typed-chat overlay over the match: the chat history above, and along the bottom the close button,
// the text box and the send button. A tap beside them keeps it open; only its own buttons, a received text
// and the back key close it.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/scene.h"

namespace engine {
class EditBox;
}

namespace match {

class ChatHistory;

/// Where the two games' text boxes differ.
struct TypedChatOptions {
    std::size_t maxLength = 25;  ///< characters of one typed line
    std::string font = "arial.ttf";
};

class TypedChat {
  public:
    /// Built hidden on `matchLayer`; `onSend` runs for the send button, `onClose` for the close button.
    TypedChat(engine::Node& matchLayer, const TypedChatOptions& options, std::function<void()> onSend,
              std::function<void()> onClose);
    TypedChat(const TypedChat&) = delete;
    TypedChat& operator=(const TypedChat&) = delete;
    ~TypedChat();

    void open();
    /// Ends any typing too; the typed text stays in the box.
    void close();
    bool isOpen() const;

    engine::EditBox& box() const { return *box_; }
    ChatHistory& history() const { return *history_; }
    engine::Layer& layer() const { return *layer_; }

  private:
    std::shared_ptr<engine::Layer> layer_;
    std::shared_ptr<engine::EditBox> box_;
    std::unique_ptr<ChatHistory> history_;
};

}  // namespace match
