/*
 * Reads the node's state in start and writes a blend between that and the goal on each update, so
 * start must come first. Moves and jumps also remember the position they last set and shift their
 * path by any difference they find. Scaling and turning keep no such record and overwrite other
 * changes.
 */
#include "engine/actions/transform_actions.h"

#include <cmath>

#include "engine/actions/lerp.h"
#include "engine/core/node.h"

namespace engine {

using detail::lerp;

MoveTo::MoveTo(double duration, Vec2 value, bool relative)
    : TimedAction(duration), value_(value), relative_(relative) {}

void MoveTo::start(Node* target) {
    TimedAction::start(target);
    if (!target) return;
    // last_ starts at the node's position, so the first update sees no shift unless something else
    // has moved the node since.
    from_ = last_ = target->position();
    to_ = relative_ ? from_ + value_ : value_;
}

void MoveTo::update(float t) {
    Node* n = target();
    if (!n) return;
    // Whatever else moved the node since the last frame moves the whole path along: moves add up.
    const Vec2 shift = n->position() - last_;
    from_ += shift;
    to_ += shift;
    last_ = lerp(from_, to_, t);
    n->setPosition(last_);
}

void ScaleTo::start(Node* target) {
    TimedAction::start(target);
    if (target) from_ = {target->scaleX(), target->scaleY()};
}

void ScaleTo::update(float t) {
    if (Node* n = target()) n->setScale(std::lerp(from_.x, to_.x, t), std::lerp(from_.y, to_.y, t));
}

void RotateTo::start(Node* target) {
    TimedAction::start(target);
    if (!target) return;
    from_ = target->rotation();
    // From 350 to 10 the difference is -340, which becomes a turn of 20.
    turn_ = std::remainder(degrees_ - from_, 360.0f);  // the short way, within -180..180
}

void RotateTo::update(float t) {
    // from_ + turn_ may be the same angle a full turn away, such as 370 for 10, so the end sets
    // the given number.
    if (Node* n = target()) n->setRotation(t == 1 ? degrees_ : from_ + turn_ * t);
}

void RotateBy::start(Node* target) {
    TimedAction::start(target);
    if (target) from_ = target->rotation();
}

void RotateBy::update(float t) {
    // Not shortened as in RotateTo: 720 makes two full turns.
    if (Node* n = target()) n->setRotation(std::lerp(from_, from_ + degrees_, t));
}

JumpTo::JumpTo(double duration, Vec2 value, float height, int jumps, bool relative)
    : TimedAction(duration), value_(value), height_(height), jumps_(jumps), relative_(relative) {}

void JumpTo::start(Node* target) {
    TimedAction::start(target);
    if (!target) return;
    from_ = last_ = target->position();
    to_ = relative_ ? from_ + value_ : value_;
}

void JumpTo::update(float t) {
    Node* n = target();
    if (!n) return;
    const Vec2 shift = n->position() - last_;  // as for MoveTo: moves add up
    from_ += shift;
    to_ += shift;
    Vec2 p = lerp(from_, to_, t);
    // Leaving the arc out at the ends lands the node exactly on to_. With no jumps the path is a
    // straight line.
    if (jumps_ > 0 && t > 0 && t < 1) {
        const float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);  // 0..1 within the current arc
        // hop * (1 - hop) peaks at 0.25, so the factor 4 makes the top equal height_: 2 jumps at t
        // = 0.25 give hop 0.5 and the full height.
        p.y += height_ * 4 * hop * (1 - hop);
    }
    // Includes the arc's height; otherwise the next update would take the hop for an outside move.
    last_ = p;
    n->setPosition(p);
}

}  // namespace engine
