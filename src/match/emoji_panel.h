#pragma once
// The emoji panel: the fixed phrases on the left, the ten emoji on the right and the six dice faces along
// the top, over a backdrop whose tap closes the panel. Choosing anything closes it too (the chat does that).
#include <array>
#include <functional>
#include <memory>

#include "engine/core/geometry.h"
#include "match/chat_message.h"
#include "protocol/values.h"

namespace engine {
class Node;
class Button;
class MenuItemSprite;
}  // namespace engine

namespace match {

class EmojiPanel {
  public:
    struct Choices {
        std::function<void(int tag)> phrase;
        std::function<void(protocol::ChatPicture)> picture;
    };
    /// Built hidden on `layer` at `z`, covering `screen`, with the phrase list's foot at `phrasesY` in
    /// the box; a tap on the backdrop calls `onBackdrop`.
    EmojiPanel(engine::Node& layer, int z, engine::Size screen, float phrasesY, Choices choices,
               std::function<void()> onBackdrop);
    EmojiPanel(const EmojiPanel&) = delete;
    EmojiPanel& operator=(const EmojiPanel&) = delete;
    ~EmojiPanel();

    void open();
    void close();
    bool isOpen() const;

    engine::Node& carrier() const { return *carrier_; }
    engine::Button* phraseButton(int tag) const;
    engine::Button* emojiButton(int tag) const;
    engine::MenuItemSprite* diceButton(int tag) const;

  private:
    void addPhrases(engine::Node& box, float y);
    void addEmoji(engine::Node& box);
    void addDiceFaces(engine::Node& box);

    Choices choices_;
    std::shared_ptr<engine::Node> carrier_;
    std::array<engine::Button*, kChatPhrases> phrases_{};
    std::array<engine::Button*, protocol::ChatPicture::kEmojis> emoji_{};
    std::array<engine::MenuItemSprite*, protocol::ChatPicture::kDiceFaces> dice_{};
};

}  // namespace match
