#pragma once
// The badge of the rule mode above the board; a tap on it opens the rules help.
#include "engine/core/node.h"
#include "ludo/match/board_frame.h"
#include "rules/types.h"

namespace engine {
class Sprite;
}

namespace ludo {

class ModeBadge {
  public:
    ModeBadge(engine::Node& layer, const BoardFrame& frame, RuleMode mode);
    /// `p` in the board layer's space.
    bool contains(engine::Vec2 p) const;
    engine::Node& node() const;

  private:
    engine::Sprite* badge_ = nullptr;
};

}  // namespace ludo
