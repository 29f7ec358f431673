#pragma once
// Easing curves: each maps progress 0..1 to eased progress, 0 to 0 and 1 to 1. Back curves pass beyond
// 0..1 on the way.
namespace engine::ease {

double in(double t, double rate);  ///< t^rate

inline constexpr double kBackOvershoot = 1.70158;  ///< about a tenth beyond the end
double backIn(double t);
double backOut(double t);
double backInOut(double t);

double bounceOut(double t);

}  // namespace engine::ease
