#pragma once
// The badge of the rule mode above the board; a tap on it opens the rules help.
#include "engine/core/node.h"
#include "ludo/match/board_frame.h"
#include "rules/types.h"

namespace engine {
class Sprite;
class Label;
}  // namespace engine

namespace ludo {

class ModeBadge {
  public:
    ModeBadge(engine::Node& layer, const BoardFrame& frame, RuleMode mode);
    /// `p` in the board layer's space.
    bool contains(engine::Vec2 p) const;
    engine::Node& node() const;
    /// Shows another rule mode (a restored online match brings its own).
    void setMode(RuleMode mode);
    RuleMode mode() const { return mode_; }

  private:
    engine::Sprite* badge_ = nullptr;
    engine::Label* label_ = nullptr;
    RuleMode mode_ = RuleMode::Classic;
};

}  // namespace ludo
