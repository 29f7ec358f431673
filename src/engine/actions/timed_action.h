#pragma once
// Actions that take a known time. Progress runs from 0 at the start to 1 at the end, and the step that
// reaches the end sets progress 1 exactly, so an action always ends exactly on its target value.
#include <memory>

#include "engine/actions/action.h"

namespace engine {

/// Two times closer than this are equal: thirty frames of 1/60 s make exactly half a second.
inline constexpr double kActionTimeEpsilon = 1e-6;

class TimedAction;
using TimedActionPtr = std::unique_ptr<TimedAction>;

namespace detail {
/// Lets an action see, after running a callback, whether that callback destroyed the action.
class Lifeline {
  public:
    std::weak_ptr<const bool> watch() const { return alive_; }

  private:
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};
}  // namespace detail

class TimedAction : public Action {
  public:
    explicit TimedAction(double duration);

    void start(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return done_; }
    void stop() override;

    double duration() const { return duration_; }

    /// Puts the target in its state at progress t: 0 at the start, 1 at the end. Easing may pass values
    /// beyond either end; actions then extrapolate.
    virtual void update(float t) = 0;
    /// update at full precision. Composites and frame animations override it so that their inner
    /// boundaries fall on exact frame times however long the whole runs.
    virtual void seek(double t) { update(static_cast<float>(t)); }

  protected:
    /// Whether stop() came since the last start: a composite checks it after each child, because a
    /// child's callback may have stopped every action of the node.
    bool wasStopped() const { return stopped_; }
    std::weak_ptr<const bool> watchLife() const { return life_.watch(); }

  private:
    detail::Lifeline life_;
    double duration_;
    double elapsed_ = 0;
    bool done_ = false;
    bool stopped_ = false;
};

/// Takes no time and does its work once per start, on its first update.
class InstantAction : public TimedAction {
  public:
    InstantAction() : TimedAction(0) {}
    void start(Node* target) override;
    void update(float t) final;

  protected:
    /// The work. It may destroy this very action (a callback can remove the node or drop its actions),
    /// so nothing of the action may be touched once it has begun.
    virtual void fire() = 0;

  private:
    bool fired_ = false;
};

}  // namespace engine
