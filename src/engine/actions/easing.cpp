/*
 * Computes eased progress from progress alone, with no state kept between calls.
 */
#include "engine/actions/easing.h"

#include <cmath>

namespace engine::ease {

double in(double t, double rate) {
    return std::pow(t, rate);
}

double backIn(double t) {
    constexpr double s = kBackOvershoot;
    return t * t * ((s + 1) * t - s);
}
double backOut(double t) {
    constexpr double s = kBackOvershoot;
    // Measured back from the end, this is backIn mirrored: 1 - backIn(1 - t).
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}
double backInOut(double t) {
    constexpr double s = kBackOvershoot * 1.525;
    t *= 2;
    if (t < 1) return t * t * ((s + 1) * t - s) / 2;
    // Both halves give 0.5 where they meet, at the middle.
    t -= 2;
    return t * t * ((s + 1) * t + s) / 2 + 1;
}

double bounceOut(double t) {
    // Four falling arcs, each a parabola of 7.5625 (= 2.75^2), the first from the top.
    constexpr double k = 7.5625;
    constexpr double w = 2.75;
    if (t < 1 / w) return k * t * t;
    if (t < 2 / w) {
        // Centres the arc on its lowest point. It reaches 0.5 / w to either side, where k adds
        // 0.25 and brings 0.75 back up to 1.
        t -= 1.5 / w;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / w) {
        t -= 2.25 / w;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / w;
    return k * t * t + 0.984375;
}

}  // namespace engine::ease
