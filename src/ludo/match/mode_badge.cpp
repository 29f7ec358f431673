/*
 * Shows the rule mode as a picture with its translated name on top. The layer owns the sprite and
 * the sprite owns the label; the class keeps plain pointers to both, so it must not be used after
 * the layer has dropped them. setMode changes both in place, and contains serves the tap test.
 */
#include "ludo/match/mode_badge.h"

#include <fmt/format.h>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "services/game_utils.h"
#include "services/translate.h"

namespace ludo {
namespace {

const char* modeName(RuleMode mode) {
    switch (mode) {
        case RuleMode::Quick:
            return "Quick";
        case RuleMode::Arrow:
            return "Arrow";
        case RuleMode::Classic:
            break;
    }
    // Classic ends here, and so would a value outside the enum.
    return "Classic";
}

}  // namespace

ModeBadge::ModeBadge(engine::Node& layer, const BoardFrame& frame, RuleMode mode) : mode_(mode) {
    auto badge = engine::Sprite::create(fmt::format("mode_{}.png", static_cast<int>(mode)));
    const float w = frame.screen.width;
    const float h = frame.screen.height;
    // On a screen 1200 high, six seats put the badge at x 90, y 1136; other boards centre it at y
    // 1010.
    badge->setPosition(frame.seats() == 6 ? engine::Vec2{90, h / 1.2f + 136}
                                          : engine::Vec2{w / 2, h / 2 + 410});
    badge->setScale(0.65f);
    // This size is taken before scaling. The label is a child and shrinks with the badge, so its
    // font size of 50 appears as 32.5.
    const engine::Size s = badge->contentSize();
    auto label = GameUtils::createNewLabel(translate(modeName(mode)), "Marker Felt.ttf", 50,
                                           {s.width, 0.95f * s.height}, engine::text::HAlign::Center,
                                           engine::text::VAlign::Center);
    label->enableOutline({0, 0, 0, 255}, 2);
    label->setPosition(s.width / 2, s.height / 2 + 5);
    label->setName("ChildLabel");
    label_ = label.get();
    badge->addChild(std::move(label));
    badge_ = badge.get();
    layer.addChild(std::move(badge), 3);
}

engine::Node& ModeBadge::node() const {
    return *badge_;
}

// Picture and name must change together; the label keeps the box measured from the first picture.
void ModeBadge::setMode(RuleMode mode) {
    mode_ = mode;
    badge_->setPicture(fmt::format("mode_{}.png", static_cast<int>(mode)));
    label_->setString(translate(modeName(mode)));
}

bool ModeBadge::contains(engine::Vec2 p) const {
    return badge_->boundingBox().contains(p);
}

}  // namespace ludo
