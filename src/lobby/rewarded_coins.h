#pragma once
// The coins' "+" button: plays a rewarded video when one is ready; the ads bridge credits the reward
// when the host reports it. Without a video the player is told to try again later.

namespace lobby {

/// Returns whether a video was started.
bool offerRewardedCoins();

}  // namespace lobby
