/*
 * Builds, fills and animates a seat's avatar. The mask goes into the frame and the picture into
 * the mask, so the frame owns both and callers work with the picture alone. Sizes are reached by
 * scaling, worked out from the current picture's own width.
 */
#include "match/seat_avatar.h"

#include <fmt/format.h>

#include "engine/actions/act.h"
#include "engine/nodes/clipping_node.h"
#include "engine/nodes/sprite.h"
#include "services/game_utils.h"

namespace match {
namespace {

/// The mask's corner from the frame's lower left corner.
constexpr float kInset = 5;
constexpr int kAvatars = 20;
/// The avatar's pop: its first scale, the pause before it shrinks and the time it shrinks in.
constexpr float kPopScale = 2;
constexpr float kPopPause = 2;
constexpr float kPopShrink = 1;

}  // namespace

engine::Sprite& addSeatAvatar(engine::Node& frame) {
    // The corner radius is half the width, 55 of 110, which turns the rounded square into a
    // circle.
    auto mask = GameUtils::get()->createRoundedRectMaskNode({kSeatAvatarWidth, kSeatAvatarWidth},
                                                            kSeatAvatarWidth / 2, 0, 1000);
    mask->setPosition(kInset, kInset);
    auto avatar = engine::Sprite::create(builtInAvatarPicture(1));
    avatar->setPosition(kSeatAvatarWidth / 2, kSeatAvatarWidth / 2);
    // Taken before the pointer is moved into the mask; it stays good as long as the mask keeps its
    // child.
    engine::Sprite& ref = *avatar;
    showAvatarPicture(ref, builtInAvatarPicture(1));
    mask->addChild(std::move(avatar));
    frame.addChild(std::move(mask), 1);
    return ref;
}

std::string builtInAvatarPicture(int number) {
    return fmt::format("S1_avtar_{}.png", number >= 1 && number <= kAvatars ? number : 1);
}

void showAvatarPicture(engine::Sprite& avatar, const std::string& picture, float width) {
    avatar.setPicture(picture);
    // A picture 220 wide gets scale 0.5 at the default width. One without a width keeps its scale,
    // which avoids a division by zero.
    if (const float w = avatar.contentSize().width; w > 0) avatar.setScale(width / w);
}

void popSeatAvatar(engine::Sprite& avatar) {
    // Ends an earlier pop, whose shrinking would otherwise work against this one.
    avatar.stopAllActions();
    avatar.setScale(kPopScale);
    avatar.setOpacity(255);
    const float w = avatar.contentSize().width;
    const float target = w > 0 ? kSeatAvatarWidth / w : 1.0f;
    avatar.runAction(
        engine::act::sequence(engine::act::delay(kPopPause), engine::act::scaleTo(kPopShrink, target)));
}

}  // namespace match
