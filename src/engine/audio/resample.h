#pragma once
// Changing the pitch of a decoded effect by resampling it.
#include <cstdint>
#include <span>
#include <vector>

namespace engine::detail {

/// Interleaved 16-bit frames of `channels` samples played `pitch` times as fast: higher and shorter when
/// pitch > 1. Linear interpolation between neighbouring frames.
std::vector<int16_t> resampleFrames(std::span<const int16_t> samples, int channels, double pitch);

}  // namespace engine::detail
