#pragma once
// One finger (or the mouse) on the screen, in design space (y up).
#include <functional>

#include "engine/core/geometry.h"

namespace engine {

struct Touch {
    int id = 0;
    Vec2 start;     ///< where the touch began
    Vec2 previous;  ///< where it was at the last event
    Vec2 location;  ///< where it is now
    Vec2 delta() const { return location - previous; }
};

/// What a node does with touches.
///
/// Targeted handlers are asked from the topmost node down; the first whose `began` returns true owns the
/// touch until it ends. Background handlers (a scene's own listener) only see touches that no targeted
/// handler took. An ancestor of the owner may take the touch over while it moves (a list that is dragged):
/// `intercept` returning true cancels the owner and hands the touch to the ancestor.
struct TouchHandler {
    enum class Kind { Targeted, Background };
    Kind kind = Kind::Targeted;
    /// Only touches inside the node's content box reach `began` (background handlers ignore it).
    bool hitTest = true;
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    std::function<bool(const Touch&)> intercept;
    /// The mouse wheel over the node; returns true when it used it.
    std::function<bool(float dy)> scrolled;
};

}  // namespace engine
