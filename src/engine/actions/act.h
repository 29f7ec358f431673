#pragma once
// Actions spelled the way they read: node->runAction(act::sequence(act::delay(0.5), act::call(f))).
// Times are in seconds. Every builder but repeatForever gives a timed action, which can go into a
// sequence, a spawn, a repeat or an easing.
#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/actions/ease_action.h"
#include "engine/actions/easing.h"
#include "engine/actions/timed_action.h"
#include "engine/core/geometry.h"

namespace engine::act {

// --- place, size, turn ----------------------------------------------------------------------------------
TimedActionPtr moveTo(double seconds, Vec2 to);
TimedActionPtr moveBy(double seconds, Vec2 delta);
TimedActionPtr scaleTo(double seconds, float scale);
TimedActionPtr scaleTo(double seconds, float sx, float sy);
TimedActionPtr rotateTo(double seconds, float degrees);
TimedActionPtr rotateBy(double seconds, float degrees);
TimedActionPtr jumpTo(double seconds, Vec2 to, float height, int jumps);
TimedActionPtr jumpBy(double seconds, Vec2 delta, float height, int jumps);
/// Along a curve through the points; tension 0 is the Catmull-Rom curve.
TimedActionPtr cardinalSplineTo(double seconds, std::vector<Vec2> points, float tension);

// --- look -----------------------------------------------------------------------------------------------
TimedActionPtr fadeOut(double seconds);
TimedActionPtr tintTo(double seconds, Color3B color);
/// Pictures (sheet frames or files) by name, `delay` seconds each, shown on a sprite.
TimedActionPtr animate(std::vector<std::string> pictures, double delay, unsigned loops = 1,
                       bool restoreOriginalFrame = false);

// --- at once --------------------------------------------------------------------------------------------
TimedActionPtr call(std::function<void()> fn);
TimedActionPtr show();
TimedActionPtr hide();
TimedActionPtr removeSelf();
TimedActionPtr place(Vec2 position);

// --- composition ----------------------------------------------------------------------------------------
TimedActionPtr delay(double seconds);
TimedActionPtr sequence(std::vector<TimedActionPtr> steps);
TimedActionPtr together(std::vector<TimedActionPtr> actions);
TimedActionPtr repeat(TimedActionPtr action, unsigned times);
ActionPtr repeatForever(TimedActionPtr action);

template <class... Steps>
requires(std::convertible_to<Steps, TimedActionPtr>&&...) TimedActionPtr sequence(Steps&&... steps) {
    std::vector<TimedActionPtr> list;
    list.reserve(sizeof...(steps));
    (list.emplace_back(std::forward<Steps>(steps)), ...);
    return sequence(std::move(list));
}

template <class... Actions>
requires(std::convertible_to<Actions, TimedActionPtr>&&...) TimedActionPtr together(Actions&&... actions) {
    std::vector<TimedActionPtr> list;
    list.reserve(sizeof...(actions));
    (list.emplace_back(std::forward<Actions>(actions)), ...);
    return together(std::move(list));
}

// --- easing ---------------------------------------------------------------------------------------------
TimedActionPtr ease(TimedActionPtr action, Ease::Curve curve);
TimedActionPtr easeIn(TimedActionPtr action, double rate);
TimedActionPtr easeBackIn(TimedActionPtr action);
TimedActionPtr easeBackOut(TimedActionPtr action);
TimedActionPtr easeBackInOut(TimedActionPtr action);
TimedActionPtr easeBounceOut(TimedActionPtr action);

}  // namespace engine::act
