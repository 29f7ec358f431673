#pragma once
// Actions that move, scale, turn and jump a node. A "To" action heads for an absolute value, a "By" action
// for the value at its start plus its amount. Moves and jumps that run at the same time on one node add
// up; a move alone ends exactly on its target.
#include "engine/actions/timed_action.h"
#include "engine/core/geometry.h"

namespace engine {

class MoveTo : public TimedAction {
  public:
    MoveTo(double duration, Vec2 to) : MoveTo(duration, to, false) {}
    void start(Node* target) override;
    void update(float t) override;

  protected:
    MoveTo(double duration, Vec2 value, bool relative);

    Vec2 value_;
    bool relative_;

  private:
    Vec2 from_, to_;
    Vec2 last_;  ///< where this action last put the node
};

class MoveBy : public MoveTo {
  public:
    MoveBy(double duration, Vec2 delta) : MoveTo(duration, delta, true) {}
};

class ScaleTo : public TimedAction {
  public:
    ScaleTo(double duration, float scale) : ScaleTo(duration, scale, scale) {}
    ScaleTo(double duration, float sx, float sy) : TimedAction(duration), to_{sx, sy} {}
    void start(Node* target) override;
    void update(float t) override;

  private:
    Vec2 to_;
    Vec2 from_;
};

/// Turns the short way round to the given angle and ends on it exactly.
class RotateTo : public TimedAction {
  public:
    RotateTo(double duration, float degrees) : TimedAction(duration), degrees_(degrees) {}
    void start(Node* target) override;
    void update(float t) override;

  private:
    float degrees_;
    float from_ = 0, turn_ = 0;
};

class RotateBy : public TimedAction {
  public:
    RotateBy(double duration, float degrees) : TimedAction(duration), degrees_(degrees) {}
    void start(Node* target) override;
    void update(float t) override;

  private:
    float degrees_;
    float from_ = 0;
};

/// Moves while hopping: `jumps` arcs of the given height, each back down on the straight line.
class JumpTo : public TimedAction {
  public:
    JumpTo(double duration, Vec2 to, float height, int jumps) : JumpTo(duration, to, height, jumps, false) {}
    void start(Node* target) override;
    void update(float t) override;

  protected:
    JumpTo(double duration, Vec2 value, float height, int jumps, bool relative);

    Vec2 value_;
    float height_;
    int jumps_;
    bool relative_;

  private:
    Vec2 from_, to_;
    Vec2 last_;
};

class JumpBy : public JumpTo {
  public:
    JumpBy(double duration, Vec2 delta, float height, int jumps)
        : JumpTo(duration, delta, height, jumps, true) {}
};

}  // namespace engine
