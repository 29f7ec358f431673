#include "engine/actions/act.h"
#include "engine/actions/easing.h"

namespace engine::act {

namespace curve = engine::ease;  // plain `ease` names the builder below

namespace {
TimedActionPtr eased(TimedActionPtr action, double (*curve)(double)) {
    return std::make_unique<Ease>(std::move(action), curve);
}
}  // namespace

TimedActionPtr ease(TimedActionPtr action, Ease::Curve curve) {
    return std::make_unique<Ease>(std::move(action), std::move(curve));
}
TimedActionPtr easeIn(TimedActionPtr action, double rate) {
    return ease(std::move(action), [rate](double t) { return curve::in(t, rate); });
}
TimedActionPtr easeOut(TimedActionPtr action, double rate) {
    return ease(std::move(action), [rate](double t) { return curve::out(t, rate); });
}
TimedActionPtr easeInOut(TimedActionPtr action, double rate) {
    return ease(std::move(action), [rate](double t) { return curve::inOut(t, rate); });
}
TimedActionPtr easeSineIn(TimedActionPtr action) {
    return eased(std::move(action), curve::sineIn);
}
TimedActionPtr easeSineOut(TimedActionPtr action) {
    return eased(std::move(action), curve::sineOut);
}
TimedActionPtr easeSineInOut(TimedActionPtr action) {
    return eased(std::move(action), curve::sineInOut);
}
TimedActionPtr easeExponentialIn(TimedActionPtr action) {
    return eased(std::move(action), curve::exponentialIn);
}
TimedActionPtr easeExponentialOut(TimedActionPtr action) {
    return eased(std::move(action), curve::exponentialOut);
}
TimedActionPtr easeBackIn(TimedActionPtr action) {
    return eased(std::move(action), curve::backIn);
}
TimedActionPtr easeBackOut(TimedActionPtr action) {
    return eased(std::move(action), curve::backOut);
}
TimedActionPtr easeBackInOut(TimedActionPtr action) {
    return eased(std::move(action), curve::backInOut);
}
TimedActionPtr easeBounceIn(TimedActionPtr action) {
    return eased(std::move(action), curve::bounceIn);
}
TimedActionPtr easeBounceOut(TimedActionPtr action) {
    return eased(std::move(action), curve::bounceOut);
}
TimedActionPtr easeBounceInOut(TimedActionPtr action) {
    return eased(std::move(action), curve::bounceInOut);
}
TimedActionPtr easeElasticIn(TimedActionPtr action, double period) {
    return ease(std::move(action), [period](double t) { return curve::elasticIn(t, period); });
}
TimedActionPtr easeElasticOut(TimedActionPtr action, double period) {
    return ease(std::move(action), [period](double t) { return curve::elasticOut(t, period); });
}
TimedActionPtr easeQuadraticIn(TimedActionPtr action) {
    return eased(std::move(action), curve::quadraticIn);
}
TimedActionPtr easeQuadraticOut(TimedActionPtr action) {
    return eased(std::move(action), curve::quadraticOut);
}
TimedActionPtr easeQuadraticInOut(TimedActionPtr action) {
    return eased(std::move(action), curve::quadraticInOut);
}
TimedActionPtr easeCubicIn(TimedActionPtr action) {
    return eased(std::move(action), curve::cubicIn);
}
TimedActionPtr easeCubicOut(TimedActionPtr action) {
    return eased(std::move(action), curve::cubicOut);
}
TimedActionPtr easeCubicInOut(TimedActionPtr action) {
    return eased(std::move(action), curve::cubicInOut);
}

}  // namespace engine::act
