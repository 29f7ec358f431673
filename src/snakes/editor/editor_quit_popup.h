#pragma once
// The editor's question whether to leave for the lobby and drop the board being built. Built once, hidden
// at scale 0; while it shows (or grows in) the board takes no touches.
#include <functional>
#include <memory>

#include "engine/core/geometry.h"

namespace engine {
class Layer;
class MenuItemSprite;
class Node;
}  // namespace engine

namespace snakes {

class EditorQuitPopup {
  public:
    /// Builds the popup hidden on `scene`; `onButton` gets the pressed button's tag, 0 No and 1 Yes.
    EditorQuitPopup(engine::Node& scene, engine::Size win, std::function<void(engine::Node*)> onButton);

    /// Grows in over 0.2 s.
    void open();
    /// Hidden again at once.
    void close();
    /// Fully open.
    bool isOpen() const;
    /// Shown at any size, growing in included.
    bool blocksBoard() const;

    engine::Layer& layer() const { return *layer_; }
    /// Tag 0 No, tag 1 Yes.
    engine::MenuItemSprite& button(int tag) const { return *(tag == 1 ? yes_ : no_); }

  private:
    std::shared_ptr<engine::Layer> layer_;
    engine::MenuItemSprite* no_ = nullptr;
    engine::MenuItemSprite* yes_ = nullptr;
};

}  // namespace snakes
