#pragma once
// The chat history of the typed-chat overlay: one row per typed line or phrase, the player's own at the left
// edge, the others' at the right, the newest at the bottom. Rows are only ever added; the history lasts as
// long as the match.
#include <memory>
#include <string>

#include "engine/core/geometry.h"

namespace engine {
class Node;
class ScrollView;
}  // namespace engine

namespace match {

class ChatHistory {
  public:
    /// A scroll view as wide as the screen over its lowest 200 units, on `layer` at `z`.
    ChatHistory(engine::Node& layer, engine::Size screen, int z);

    void addOwn(const std::string& text);
    void addReceived(const std::string& name, const std::string& text);

    std::size_t rows() const;
    /// Set once the oldest row has climbed to the top of the view; from then on each row also grows the
    /// scrolled content.
    bool scrollable() const { return scrollable_; }
    engine::ScrollView& view() const { return *view_; }

  private:
    void add(std::shared_ptr<engine::Node> row);

    std::shared_ptr<engine::ScrollView> view_;
    float top_;
    bool scrollable_ = false;
};

}  // namespace match
