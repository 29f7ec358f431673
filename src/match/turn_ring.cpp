/*
 * Shows a turn's countdown as a radial ring and auto-play as a pulsing badge. Both nodes are built
 * once on the layer and then reused: run refills and restarts the ring, while markAuto and endAuto
 * show and hide the badge by its scale. The timeout is the last step of the ring's own action, so
 * stopping that action also cancels the callback.
 */
#include "match/turn_ring.h"

#include "engine/actions/act.h"
#include "engine/core/node.h"
#include "engine/nodes/label.h"
#include "engine/nodes/progress_actions.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/sprite.h"
#include "services/translate.h"

namespace match {
namespace {

/// Tag of the ring's run, so that a reset stops only it.
constexpr int kRunTag = 0x5452;

}  // namespace

TurnRingLook turnRingLook(bool fourSeats) {
    TurnRingLook look;
    if (fourSeats) {
        look.ring = "skipProgress_4p.png";
        look.badge = "auto_4p.png";
        look.badgeText.text = translate("Auto");
    } else {
        look.ring = "skipRoundProgress.png";
        look.badge = "auto_5p.png";
        look.badgeText.text = translate("AUTO");
        look.badgeText.font = "ObelixPro-cyr.ttf";
        look.badgeTextHeight = 0.9f;
        look.badgeTextWidth = 0.9f;
    }
    look.badgeText.size = 40;
    return look;
}

TurnRing::TurnRing(engine::Node& layer, const TurnRingLook& look, engine::Vec2 ringAt, engine::Vec2 badgeAt,
                   std::function<void()> onTimeout)
    : onTimeout_(std::move(onTimeout)) {
    ring_ = engine::ProgressTimer::create(engine::Sprite::create(look.ring));
    ring_->setType(engine::ProgressTimer::Type::Radial);
    ring_->setReverseDirection(true);
    ring_->setPercentage(0);
    ring_->setPosition(ringAt);
    layer.addChild(ring_, 3);

    badge_ = engine::Sprite::create(look.badge);
    badge_->setPosition(badgeAt);
    badge_->setScale(0);
    // A copy, because the box depends on the size of the loaded picture and the look is const.
    ui::Caption text = look.badgeText;
    const engine::Size size = badge_->contentSize();
    text.box = {size.width * look.badgeTextWidth, size.height * look.badgeTextHeight};
    ui::addCaption(*badge_, text);
    layer.addChild(badge_, 100);
}

// The layer shares ownership of both nodes, so they must be taken off it here; the ring's action
// holds this object's pointer and must not run on after it.
TurnRing::~TurnRing() {
    ring_->removeFromParent();
    badge_->removeFromParent();
}

void TurnRing::run(engine::Vec2 at, engine::Color3B tint) {
    // Without this the previous turn's countdown would go on beside the new one and call the
    // timeout early.
    ring_->stopActionByTag(kRunTag);
    ring_->setPosition(at);
    ring_->setColor(tint);
    ring_->setPercentage(100);
    auto run = engine::act::sequence(std::make_unique<engine::ProgressFromTo>(kTurnSeconds, 100.0f, 0.0f),
                                     engine::act::call([this] {
                                         if (onTimeout_) onTimeout_();
                                     }));
    run->setTag(kRunTag);
    ring_->runAction(std::move(run));
}

// The callback sits in the stopped sequence, so a reset ring doesn't report a timeout.
void TurnRing::reset() {
    ring_->stopActionByTag(kRunTag);
    ring_->setPercentage(0);
}

float TurnRing::percentage() const {
    return ring_->percentage();
}

bool TurnRing::running() const {
    // Counts whatever runs on the ring, not just the action tagged kRunTag.
    return ring_->numberOfRunningActions() > 0;
}

void TurnRing::markAuto() {
    auto_ = true;
    badge_->stopAllActions();
    badge_->setScale(1);
    // One pulse takes 3.4 s: 2 s at rest, 0.7 s down to 0.8 and 0.7 s back to full size.
    badge_->runAction(engine::act::repeatForever(engine::act::sequence(
        engine::act::delay(2.0), engine::act::scaleTo(0.7, 0.8f), engine::act::scaleTo(0.7, 1.0f))));
}

bool TurnRing::endAuto() {
    // The flag makes one markAuto give one true, so a caller can tell the call that really ended
    // auto-play from a repeated one.
    if (!auto_) return false;
    auto_ = false;
    badge_->stopAllActions();
    badge_->setScale(0);
    return true;
}

}  // namespace match
