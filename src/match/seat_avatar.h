#pragma once
// An online seat's avatar: the player's picture in a round mask that fills the seat's frame, and the pop
// with which it appears when the match starts. Both games show it on their four-seat boards.
#include <string>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace match {

/// The avatar fills the round mask of its frame at this width.
inline constexpr float kSeatAvatarWidth = 110;

/// Puts a round mask of kSeatAvatarWidth at (5, 5) inside `frame` and in it built-in avatar 1; gives the
/// picture, which the mask keeps round whatever its size.
engine::Sprite& addSeatAvatar(engine::Node& frame);
/// The picture of built-in avatar `number`; a number outside 1 to 20 gives avatar 1.
std::string builtInAvatarPicture(int number);
/// Shows `picture` (a frame name or a file) on an avatar, scaled to `width` units wide.
void showAvatarPicture(engine::Sprite& avatar, const std::string& picture, float width = kSeatAvatarWidth);
/// The match starts: the avatar shows opaque at scale 2, and after 2 s shrinks in 1 s to kSeatAvatarWidth.
void popSeatAvatar(engine::Sprite& avatar);

}  // namespace match
