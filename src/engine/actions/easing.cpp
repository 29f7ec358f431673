#include "engine/actions/easing.h"

#include <cmath>
#include <numbers>

namespace engine::ease {

namespace {
constexpr double kPi = std::numbers::pi;
}

double in(double t, double rate) {
    return std::pow(t, rate);
}
double out(double t, double rate) {
    return std::pow(t, 1 / rate);
}
double inOut(double t, double rate) {
    t *= 2;
    return t < 1 ? 0.5 * std::pow(t, rate) : 1 - 0.5 * std::pow(2 - t, rate);
}

double sineIn(double t) {
    return t >= 1 ? 1 : 1 - std::cos(t * kPi / 2);
}
double sineOut(double t) {
    return std::sin(t * kPi / 2);
}
double sineInOut(double t) {
    return t >= 1 ? 1 : -0.5 * (std::cos(kPi * t) - 1);
}

double exponentialIn(double t) {
    return t <= 0 ? 0 : std::pow(2, 10 * (t - 1));
}
double exponentialOut(double t) {
    return t >= 1 ? 1 : 1 - std::pow(2, -10 * t);
}

double backIn(double t) {
    constexpr double s = kBackOvershoot;
    return t * t * ((s + 1) * t - s);
}
double backOut(double t) {
    constexpr double s = kBackOvershoot;
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}
double backInOut(double t) {
    constexpr double s = kBackOvershoot * 1.525;
    t *= 2;
    if (t < 1) return t * t * ((s + 1) * t - s) / 2;
    t -= 2;
    return t * t * ((s + 1) * t + s) / 2 + 1;
}

double bounceOut(double t) {
    // Four falling arcs, each a parabola of 7.5625 (= 2.75^2), the first from the top.
    constexpr double k = 7.5625;
    constexpr double w = 2.75;
    if (t < 1 / w) return k * t * t;
    if (t < 2 / w) {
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
double bounceIn(double t) {
    return 1 - bounceOut(1 - t);
}
double bounceInOut(double t) {
    return t < 0.5 ? bounceIn(t * 2) * 0.5 : bounceOut(t * 2 - 1) * 0.5 + 0.5;
}

double elasticIn(double t, double period) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    const double shift = period / 4;
    t -= 1;
    return -std::pow(2, 10 * t) * std::sin((t - shift) * 2 * kPi / period);
}
double elasticOut(double t, double period) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    const double shift = period / 4;
    return std::pow(2, -10 * t) * std::sin((t - shift) * 2 * kPi / period) + 1;
}

double quadraticIn(double t) {
    return t * t;
}
double quadraticOut(double t) {
    return -t * (t - 2);
}
double quadraticInOut(double t) {
    t *= 2;
    if (t < 1) return 0.5 * t * t;
    t -= 1;
    return -0.5 * (t * (t - 2) - 1);
}

double cubicIn(double t) {
    return t * t * t;
}
double cubicOut(double t) {
    t -= 1;
    return t * t * t + 1;
}
double cubicInOut(double t) {
    t *= 2;
    if (t < 1) return 0.5 * t * t * t;
    t -= 2;
    return 0.5 * (t * t * t + 2);
}

}  // namespace engine::ease
