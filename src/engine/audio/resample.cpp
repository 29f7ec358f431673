/*
 * Resamples interleaved frames by stepping through the input at the given pitch and blending the
 * two frames around each position.
 */
#include "engine/audio/resample.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

std::vector<int16_t> resampleFrames(std::span<const int16_t> samples, int channels, double pitch) {
    if (channels <= 0 || pitch <= 0) return {};
    const auto width = static_cast<size_t>(channels);
    const size_t inFrames = samples.size() / width;
    if (inFrames == 0) return {};
    // Pitch 2 turns 100 frames into 50, pitch 0.5 into 200.
    const auto outFrames = static_cast<size_t>(std::floor(static_cast<double>(inFrames) / pitch));
    std::vector<int16_t> out(outFrames * width);
    for (size_t f = 0; f < outFrames; ++f) {
        const double at = static_cast<double>(f) * pitch;
        const auto i = static_cast<size_t>(at);
        // The last frame has no successor and is blended with itself. At pitch 1.5, output frame 1
        // sits at 1.5, halfway between frames 1 and 2.
        const size_t j = std::min(i + 1, inFrames - 1);
        const double w = at - static_cast<double>(i);
        for (size_t c = 0; c < width; ++c) {
            const double v = samples[i * width + c] * (1 - w) + samples[j * width + c] * w;
            out[f * width + c] = static_cast<int16_t>(std::lround(v));
        }
    }
    return out;
}

}  // namespace engine::detail
