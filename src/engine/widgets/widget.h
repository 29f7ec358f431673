#pragma once
// What every touchable widget shares: it can be switched off, and it only feels touches where it can be
// seen, inside the box of every scroll view around it.
#include <functional>

#include "engine/core/node.h"

namespace engine {

/// Called with the widget that was used.
using WidgetCallback = std::function<void(Node*)>;

class Widget : public Node {
  public:
    /// A disabled widget shows its disabled look and lets touches through to what lies below.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }

    /// The content box, cut by the boxes of the clipping scroll views around the widget.
    bool hitTest(Vec2 world) const override;

  protected:
    virtual void onEnabledChanged() {}

  private:
    bool enabled_ = true;
};

/// False when a scroll view above `node` clips the world point away.
bool visibleThroughClips(const Node& node, Vec2 world);
/// True while a scroll view above `node` moves on its own (coasting, springing back, gliding). A touch then
/// only stops the scroll view: a finger that stops a list must not press the item under it.
bool insideMovingScrollView(const Node& node);

/// Moves `node` so that the bottom-left corner of its box (in its parent's space) lies at `corner`; its
/// anchor, scale and turn are kept.
void placeBox(Node& node, Vec2 corner);
/// Moves `node` so that its box is centred on `centre` in its parent's space.
void centreBox(Node& node, Vec2 centre);

}  // namespace engine
