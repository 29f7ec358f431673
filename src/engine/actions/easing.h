#pragma once
// Easing curves: each maps progress 0..1 to eased progress, 0 to 0 and 1 to 1. Back and elastic curves pass
// beyond 0..1 on the way.
namespace engine::ease {

double in(double t, double rate);     ///< t^rate
double out(double t, double rate);    ///< t^(1/rate)
double inOut(double t, double rate);  ///< t^rate on the first half, mirrored on the second

double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);

double exponentialIn(double t);
double exponentialOut(double t);

inline constexpr double kBackOvershoot = 1.70158;  ///< about a tenth beyond the end
double backIn(double t);
double backOut(double t);
double backInOut(double t);

double bounceIn(double t);
double bounceOut(double t);
double bounceInOut(double t);

inline constexpr double kElasticPeriod = 0.3;
double elasticIn(double t, double period = kElasticPeriod);
double elasticOut(double t, double period = kElasticPeriod);

double quadraticIn(double t);
double quadraticOut(double t);
double quadraticInOut(double t);

double cubicIn(double t);
double cubicOut(double t);
double cubicInOut(double t);

}  // namespace engine::ease
