#include "engine/widgets/scroll_motion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kSampleWeight = 0.7f;   ///< share of the newest frame in the finger's speed
constexpr float kMaxSpeed = 6000;       ///< units per second
constexpr float kMinFlingSpeed = 40;    ///< slower releases do not coast
constexpr float kStopSpeed = 8;         ///< coasting ends below this
constexpr double kCoastDecay = 3.0;     ///< per second: the speed falls by e every third of a second
constexpr double kOvershootDecay = 30;  ///< coasting past the bounds brakes hard
constexpr double kSpring = 12;          ///< per second, pulling back inside
constexpr float kRestDistance = 0.5f;   ///< close enough to the bounds to snap onto them

float clampSpeed(float v) {
    return std::clamp(v, -kMaxSpeed, kMaxSpeed);
}

/// How far p lies beyond [lo, hi]: negative below, positive above, 0 inside.
float overshoot(float p, float lo, float hi) {
    return p < lo ? p - lo : p > hi ? p - hi : 0;
}

// Past the bounds the content follows the finger at half its speed: positions map to a "finger" line on
// which the overshoot counts double, the move is made there and mapped back.
float dragAxis(float p, float d, float lo, float hi, bool bounce, float maxOver) {
    if (!bounce) return std::clamp(p + d, lo, hi);
    const float finger = std::clamp(p, lo, hi) + 2 * overshoot(p, lo, hi) + d;
    const float limit = std::max(0.0f, maxOver);
    return std::clamp(finger, lo, hi) + std::clamp(overshoot(finger, lo, hi) / 2, -limit, limit);
}
}  // namespace

Vec2 ScrollBounds::clamp(Vec2 p) const {
    return {std::clamp(p.x, min.x, max.x), std::clamp(p.y, min.y, max.y)};
}

bool ScrollBounds::contains(Vec2 p) const {
    return clamp(p) == p;
}

void ScrollMotion::beginDrag() {
    phase_ = Phase::Dragging;
    velocity_ = unsampled_ = {};
}

Vec2 ScrollMotion::drag(Vec2 position, Vec2 delta, const ScrollBounds& bounds, const Options& options) {
    if (phase_ != Phase::Dragging) beginDrag();
    unsampled_ += delta;
    return {
        dragAxis(position.x, delta.x, bounds.min.x, bounds.max.x, options.bounce, options.maxOvershoot.x),
        dragAxis(position.y, delta.y, bounds.min.y, bounds.max.y, options.bounce, options.maxOvershoot.y)};
}

void ScrollMotion::sample(double dt) {
    if (dt <= 0) return;
    const Vec2 now = unsampled_ / static_cast<float>(dt);
    velocity_ = velocity_ * (1 - kSampleWeight) + now * kSampleWeight;
    velocity_ = {clampSpeed(velocity_.x), clampSpeed(velocity_.y)};
    unsampled_ = {};
}

Vec2 ScrollMotion::endDrag(double frame) {
    if (unsampled_ != Vec2{}) sample(frame);
    const Vec2 v = velocity_;
    stop();
    return v;
}

void ScrollMotion::release(Vec2 position, const ScrollBounds& bounds, const Options& options, double frame) {
    velocity_ = endDrag(frame);
    if (options.inertia && velocity_.length() >= kMinFlingSpeed) {
        phase_ = Phase::Coasting;
    } else {
        phase_ = bounds.contains(position) ? Phase::Idle : Phase::Returning;
    }
    if (phase_ != Phase::Coasting) velocity_ = {};
}

void ScrollMotion::glide(Vec2 from, Vec2 to, double seconds) {
    phase_ = Phase::Gliding;
    velocity_ = {};
    glideFrom_ = from;
    glideTo_ = to;
    glideTime_ = std::max(0.0, seconds);
    glideElapsed_ = 0;
}

void ScrollMotion::stop() {
    phase_ = Phase::Idle;
    velocity_ = unsampled_ = {};
}

Vec2 ScrollMotion::step(double dt, Vec2 position, const ScrollBounds& bounds, const Options& options) {
    switch (phase_) {
        case Phase::Idle:
            return position;
        case Phase::Dragging:
            sample(dt);
            return position;
        case Phase::Coasting:
            return coast(dt, position, bounds, options);
        case Phase::Returning:
            return springBack(dt, position, bounds);
        case Phase::Gliding: {
            glideElapsed_ += dt;
            const double t = glideTime_ > 0 ? std::min(1.0, glideElapsed_ / glideTime_) : 1.0;
            const auto eased = static_cast<float>(1 - std::pow(1 - t, 3));
            if (t >= 1) phase_ = Phase::Idle;
            return t >= 1 ? glideTo_ : glideFrom_ + (glideTo_ - glideFrom_) * eased;
        }
    }
    return position;
}

Vec2 ScrollMotion::coast(double dt, Vec2 position, const ScrollBounds& bounds, const Options& options) {
    Vec2 p = position + velocity_ * static_cast<float>(dt);
    const auto brake = static_cast<float>(std::exp(-kCoastDecay * dt));
    const auto hardBrake = static_cast<float>(std::exp(-kOvershootDecay * dt));
    const auto axis = [&](float& pos, float& v, float lo, float hi) {
        v *= brake;
        if (overshoot(pos, lo, hi) == 0) return;
        if (!options.bounce) {
            pos = std::clamp(pos, lo, hi);
            v = 0;
        } else {
            v *= hardBrake;
        }
    };
    axis(p.x, velocity_.x, bounds.min.x, bounds.max.x);
    axis(p.y, velocity_.y, bounds.min.y, bounds.max.y);
    if (std::abs(velocity_.x) < kStopSpeed && std::abs(velocity_.y) < kStopSpeed) {
        velocity_ = {};
        phase_ = bounds.contains(p) ? Phase::Idle : Phase::Returning;
    }
    return p;
}

Vec2 ScrollMotion::springBack(double dt, Vec2 position, const ScrollBounds& bounds) {
    const Vec2 target = bounds.clamp(position);
    if (target.distance(position) < kRestDistance) {
        phase_ = Phase::Idle;
        return target;
    }
    const auto pull = static_cast<float>(1 - std::exp(-kSpring * dt));
    return position + (target - position) * pull;
}

}  // namespace engine
