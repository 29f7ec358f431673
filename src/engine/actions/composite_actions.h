#pragma once
// Actions made of actions: one after another, all together, again and again. Time left over when one
// step ends goes on into the next step in the same frame, so steps fall on exact frame times and a run of
// steps that take no time finishes in one frame.
#include <memory>
#include <vector>

#include "engine/actions/timed_action.h"

namespace engine {

/// Waits.
class DelayTime : public TimedAction {
  public:
    explicit DelayTime(double duration) : TimedAction(duration) {}
    void update(float) override {}
};

/// Runs its steps one after another. Each step starts when it is reached, so a "By" step counts from
/// where the step before it left the node.
class Sequence : public TimedAction {
  public:
    explicit Sequence(std::vector<TimedActionPtr> steps);
    void start(Node* target) override;
    void stop() override;
    void update(float t) override { seek(t); }
    void seek(double t) override;

  private:
    std::vector<TimedActionPtr> steps_;
    std::vector<double> ends_;  ///< when each step ends, from the start of the sequence
    size_t current_ = 0;
    bool currentStarted_ = false;
};

/// Runs its actions together; done when the longest is.
class Spawn : public TimedAction {
  public:
    explicit Spawn(std::vector<TimedActionPtr> actions);
    void start(Node* target) override;
    void stop() override;
    void update(float t) override { seek(t); }
    void seek(double t) override;

  private:
    std::vector<TimedActionPtr> actions_;
    std::vector<bool> finished_;
};

/// Runs an action `times` times over, restarting it each time.
class Repeat : public TimedAction {
  public:
    Repeat(TimedActionPtr action, unsigned times);
    void start(Node* target) override;
    void stop() override;
    void update(float t) override { seek(t); }
    void seek(double t) override;

  private:
    TimedActionPtr action_;
    unsigned times_;
    unsigned finished_ = 0;  ///< runs completed since the start
};

/// Runs an action again and again until stopped; it never reports done. An action that takes no time
/// runs once a frame.
class RepeatForever : public Action {
  public:
    explicit RepeatForever(TimedActionPtr action);
    void start(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return false; }
    void stop() override;

  private:
    TimedActionPtr action_;
    bool stopped_ = false;
    detail::Lifeline life_;
};

}  // namespace engine
