/*
 * Gives each action class a short builder function, so that game code can compose animations
 * without naming the classes. Each builder allocates one action and returns it through a base
 * pointer; nothing runs until the result is given to a node. Lists, callbacks and inner actions
 * are taken by value and moved into the new object, which then owns them.
 */
#include "engine/actions/act.h"

#include "engine/actions/animate.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/spline_actions.h"
#include "engine/actions/transform_actions.h"

namespace engine::act {

// The builders ending in To take the final value, those ending in By a change to apply.
TimedActionPtr moveTo(double seconds, Vec2 to) {
    return std::make_unique<MoveTo>(seconds, to);
}
TimedActionPtr moveBy(double seconds, Vec2 delta) {
    return std::make_unique<MoveBy>(seconds, delta);
}
TimedActionPtr scaleTo(double seconds, float scale) {
    return std::make_unique<ScaleTo>(seconds, scale);
}
TimedActionPtr scaleTo(double seconds, float sx, float sy) {
    return std::make_unique<ScaleTo>(seconds, sx, sy);
}
TimedActionPtr rotateTo(double seconds, float degrees) {
    return std::make_unique<RotateTo>(seconds, degrees);
}
TimedActionPtr rotateBy(double seconds, float degrees) {
    return std::make_unique<RotateBy>(seconds, degrees);
}
TimedActionPtr jumpTo(double seconds, Vec2 to, float height, int jumps) {
    return std::make_unique<JumpTo>(seconds, to, height, jumps);
}
TimedActionPtr jumpBy(double seconds, Vec2 delta, float height, int jumps) {
    return std::make_unique<JumpBy>(seconds, delta, height, jumps);
}
TimedActionPtr cardinalSplineTo(double seconds, std::vector<Vec2> points, float tension) {
    return std::make_unique<CardinalSplineTo>(seconds, std::move(points), tension);
}

// A fade to opacity 0. The cast-like uint8_t{0} matters because make_unique deduces its argument
// types, and a plain 0 would be forwarded as an int.
TimedActionPtr fadeOut(double seconds) {
    return std::make_unique<FadeTo>(seconds, uint8_t{0});
}
TimedActionPtr tintTo(double seconds, Color3B color) {
    return std::make_unique<TintTo>(seconds, color);
}

// The delay is per picture, so 3 pictures at 0.1 s with 2 loops take 0.6 s.
TimedActionPtr animate(std::vector<std::string> pictures, double delay, unsigned loops,
                       bool restoreOriginalFrame) {
    return std::make_unique<Animate>(std::move(pictures), delay, loops, restoreOriginalFrame);
}

// Whatever the function captures must still be valid when the action runs, which in a sequence can
// be long after this call.
TimedActionPtr call(std::function<void()> fn) {
    return std::make_unique<CallFunc>(std::move(fn));
}
TimedActionPtr show() {
    return std::make_unique<Show>();
}
TimedActionPtr hide() {
    return std::make_unique<Hide>();
}
TimedActionPtr removeSelf() {
    return std::make_unique<RemoveSelf>();
}
TimedActionPtr place(Vec2 position) {
    return std::make_unique<Place>(position);
}

// Also useful alone, as a timer: the splash screen runs one and waits until it has no running
// actions.
TimedActionPtr delay(double seconds) {
    return std::make_unique<DelayTime>(seconds);
}
// The variadic sequence in the header gathers its arguments into a vector and ends here; together
// works the same way.
TimedActionPtr sequence(std::vector<TimedActionPtr> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}
TimedActionPtr together(std::vector<TimedActionPtr> actions) {
    return std::make_unique<Spawn>(std::move(actions));
}
// The single action object is moved in and serves every round; no copies are made here.
TimedActionPtr repeat(TimedActionPtr action, unsigned times) {
    return std::make_unique<Repeat>(std::move(action), times);
}
// Returns the plain ActionPtr on purpose of type: an endless action has no duration, and a step
// placed after it in a sequence would never begin.
ActionPtr repeatForever(TimedActionPtr action) {
    return std::make_unique<RepeatForever>(std::move(action));
}

}  // namespace engine::act
