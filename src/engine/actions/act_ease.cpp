/*
 * Wraps an action in an Ease, which takes ownership of it and plays it along a curve from
 * easing.h. The back and bounce builders hand a plain function to one shared helper, while easeIn
 * captures its rate in a lambda, so the rate is fixed when the action is built.
 */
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
TimedActionPtr easeBackIn(TimedActionPtr action) {
    return eased(std::move(action), curve::backIn);
}
TimedActionPtr easeBackOut(TimedActionPtr action) {
    return eased(std::move(action), curve::backOut);
}
TimedActionPtr easeBackInOut(TimedActionPtr action) {
    return eased(std::move(action), curve::backInOut);
}
TimedActionPtr easeBounceOut(TimedActionPtr action) {
    return eased(std::move(action), curve::bounceOut);
}

}  // namespace engine::act
