/*
 * Shares out time among child actions. Sequence, Spawn and Repeat turn their progress into seconds
 * and those into a child's progress, calling its seek directly, so the child's own clock stays
 * unused. RepeatForever has no length and steps its child by dt instead. Ending a child may run a
 * callback that stops or destroys the parent, so the parent checks its lifeline and its stop flag
 * before it goes on.
 */
#include "engine/actions/composite_actions.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<TimedActionPtr> withoutNulls(std::vector<TimedActionPtr> actions) {
    std::erase(actions, nullptr);
    return actions;
}

// Runs on the list before the nulls are dropped, so it has to skip them itself.
double sumOfDurations(const std::vector<TimedActionPtr>& steps) {
    double total = 0;
    for (const auto& s : steps) {
        if (s) total += s->duration();
    }
    return total;
}

double longestDuration(const std::vector<TimedActionPtr>& actions) {
    double longest = 0;
    for (const auto& a : actions) {
        if (a) longest = std::max(longest, a->duration());
    }
    return longest;
}

}  // namespace

// --- Sequence ---------------------------------------------------------------------------------------------

Sequence::Sequence(std::vector<TimedActionPtr> steps)
    : TimedAction(sumOfDurations(steps)), steps_(withoutNulls(std::move(steps))) {
    double end = 0;
    // Running totals: steps of 1 s and 2 s give ends 1 and 3.
    for (const auto& s : steps_) ends_.push_back(end += s->duration());
}

void Sequence::start(Node* target) {
    TimedAction::start(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    TimedAction::stop();
    // A step that was never started has nothing to stop.
    if (current_ < steps_.size() && currentStarted_) steps_[current_]->stop();
}

void Sequence::seek(double t) {
    const double now = t * duration();
    const auto alive = watchLife();
    while (current_ < steps_.size()) {
        TimedAction& step = *steps_[current_];
        if (!currentStarted_) {
            currentStarted_ = true;
            step.start(target());
        }
        const double length = step.duration();
        // With ends 1 and 3, t = 0.5 is 1.5 s; the second step begins at 3 - 2 = 1 and gets
        // progress 0.25.
        const double begin = ends_[current_] - length;
        // An easing that overshoots the end (t > 1) carries the last step past its end instead of ending it.
        const bool overshoot = t > 1 && current_ + 1 == steps_.size();
        if (length > 0 && ((t < 1 && now + kActionTimeEpsilon < ends_[current_]) || overshoot)) {
            step.seek((now - begin) / length);
            return;
        }
        // Reached by steps without length too, so several can finish in one call. current_ moves
        // on only afterwards, so a stop from a callback still finds the running step.
        step.seek(1.0);
        // The lifeline comes first: once it has expired, even reading the stop flag would touch a
        // destroyed object.
        if (alive.expired() || wasStopped()) return;
        ++current_;
        currentStarted_ = false;
    }
}

// --- Spawn ------------------------------------------------------------------------------------------------

Spawn::Spawn(std::vector<TimedActionPtr> actions)
    : TimedAction(longestDuration(actions)), actions_(withoutNulls(std::move(actions))) {}

void Spawn::start(Node* target) {
    TimedAction::start(target);
    finished_.assign(actions_.size(), false);
    for (auto& a : actions_) a->start(target);
}

void Spawn::stop() {
    TimedAction::stop();
    for (size_t i = 0; i < finished_.size(); ++i) {  // empty until started
        if (!finished_[i]) actions_[i]->stop();
    }
}

void Spawn::seek(double t) {
    const double now = t * duration();
    const auto alive = watchLife();
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        TimedAction& action = *actions_[i];
        const double length = action.duration();
        // With children of 1 s and 2 s, t = 0.75 is 1.5 s: the first ends and the second gets
        // 0.75.
        if (length > 0 && ((t < 1 && now + kActionTimeEpsilon < length) || t > 1)) {
            action.seek(now / length);
            continue;
        }
        // Set before the seek, because the callback may destroy this object. A stop from within
        // that callback then skips this child.
        finished_[i] = true;
        action.seek(1.0);
        if (alive.expired() || wasStopped()) return;
    }
}

// --- Repeat -----------------------------------------------------------------------------------------------

Repeat::Repeat(TimedActionPtr action, unsigned times)
    : TimedAction(action ? action->duration() * times : 0),
      action_(std::move(action)),
      times_(action_ ? times : 0) {}

void Repeat::start(Node* target) {
    TimedAction::start(target);
    finished_ = 0;
    // times_ is 0 when there is no action, so this check also covers null.
    if (times_ > 0) action_->start(target);
}

void Repeat::stop() {
    TimedAction::stop();
    if (finished_ < times_) action_->stop();
}

void Repeat::seek(double t) {
    const double length = action_ ? action_->duration() : 0;
    const double now = t * duration();
    const auto alive = watchLife();
    while (finished_ < times_) {
        // Runs of 1 s, three times over: t = 0.5 is 1.5 s, so the first run ends and the second,
        // begun at 1, gets 0.5.
        const double begin = length * finished_;
        const bool overshoot = t > 1 && finished_ + 1 == times_;
        if (length > 0 && ((t < 1 && now + kActionTimeEpsilon < begin + length) || overshoot)) {
            action_->seek((now - begin) / length);
            return;
        }
        action_->seek(1.0);
        if (alive.expired() || wasStopped()) return;
        // The restart reads the node's state afresh, so a MoveBy of 10 repeated three times moves
        // it by 30. After the last run there is no restart.
        if (++finished_ < times_) action_->start(target());
    }
}

// --- RepeatForever ----------------------------------------------------------------------------------------

RepeatForever::RepeatForever(TimedActionPtr action) : action_(std::move(action)) {}

void RepeatForever::start(Node* target) {
    // This class has no clock of its own to reset, only the target and the stop flag.
    Action::start(target);
    stopped_ = false;
    if (action_) action_->start(target);
}

void RepeatForever::stop() {
    stopped_ = true;
    if (action_) action_->stop();
}

double RepeatForever::step(double dt) {
    if (stopped_ || !action_) return 0;
    const auto alive = life_.watch();
    double left = std::max(0.0, dt);
    for (;;) {
        left = action_->step(left);
        // Returning 0 keeps time from passing on to anything after this action. The child is
        // restarted only if it has finished and its callback neither stopped nor destroyed this
        // object.
        if (alive.expired() || stopped_ || !action_->isDone()) return 0;
        action_->start(target());
        // Each further round in this frame uses up a round's length of the left-over time.
        if (action_->duration() < kActionTimeEpsilon) return 0;
    }
}

}  // namespace engine
