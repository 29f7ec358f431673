#pragma once
// How the content of a scroll view moves: under the finger, coasting after a fling, springing back inside
// its bounds, or gliding to a chosen place. A value type with no node in it, stepped by its scroll view.
#include "engine/core/geometry.h"

namespace engine {

/// Where the content's corner may rest: min <= position <= max on each axis.
struct ScrollBounds {
    Vec2 min, max;
    Vec2 clamp(Vec2 p) const;
    bool contains(Vec2 p) const;
};

class ScrollMotion {
  public:
    enum class Phase { Idle, Dragging, Coasting, Returning, Gliding };

    struct Options {
        bool inertia = true;
        bool bounce = false;
        Vec2 maxOvershoot{0, 0};  ///< how far a bouncing drag may go past the bounds
    };

    Phase phase() const { return phase_; }
    bool isIdle() const { return phase_ == Phase::Idle; }

    void beginDrag();
    /// The finger moved by `delta`; returns the new position. Past the bounds a bouncing drag goes at half
    /// speed, a stiff one not at all.
    Vec2 drag(Vec2 position, Vec2 delta, const ScrollBounds& bounds, const Options& options);
    /// The finger lifted: the motion stops and the finger's last speed is returned. `frame` is the length
    /// of a frame, for movement not yet sampled.
    Vec2 endDrag(double frame);
    /// The finger lifted: coasts on, springs back or stops.
    void release(Vec2 position, const ScrollBounds& bounds, const Options& options, double frame);
    /// Glides from `from` to `to` in `seconds` (at once when 0), slowing towards the end.
    void glide(Vec2 from, Vec2 to, double seconds);
    void stop();

    /// Advances one frame; returns the new position.
    Vec2 step(double dt, Vec2 position, const ScrollBounds& bounds, const Options& options);

  private:
    void sample(double dt);
    Vec2 coast(double dt, Vec2 position, const ScrollBounds& bounds, const Options& options);
    Vec2 springBack(double dt, Vec2 position, const ScrollBounds& bounds);

    Phase phase_ = Phase::Idle;
    Vec2 velocity_;
    Vec2 unsampled_;  ///< finger movement since the last frame
    Vec2 glideFrom_, glideTo_;
    double glideTime_ = 0, glideElapsed_ = 0;
};

}  // namespace engine
