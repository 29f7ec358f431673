/*
 * Blurs by running a sliding-window mean over the rows and then the columns, three times over, so
 * the cost per pixel does not grow with the radius.
 */
#include "engine/text/alpha_blur.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace engine::text {
namespace {

// One box pass over `count` samples `step` apart, through a scratch copy.
void boxPass(uint8_t* first, int count, ptrdiff_t step, int half, std::vector<int>& scratch) {
    scratch.resize(static_cast<size_t>(count));
    const auto sample = [&scratch](int i) { return scratch[static_cast<size_t>(i)]; };
    // The results overwrite the samples, while the window still needs the old values behind it.
    for (int i = 0; i < count; ++i) scratch[static_cast<size_t>(i)] = first[i * step];
    const int window = 2 * half + 1;
    int sum = 0;
    for (int i = 0; i < half && i < count; ++i) sum += sample(i);
    for (int i = 0; i < count; ++i) {
        if (i + half < count) sum += sample(i + half);
        if (i - half - 1 >= 0) sum -= sample(i - half - 1);
        // Dividing by the full window even at the ends makes samples outside count as 0. Adding
        // half the window rounds to nearest: 254 over 3 gives 85.
        first[i * step] = static_cast<uint8_t>((sum + window / 2) / window);
    }
}

}  // namespace

void blurAlpha(uint8_t* pixels, int width, int height, int stride, float radius) {
    // Radius 6 gives half 2, a window of 5 samples; a radius below 1.5 gives 0 and leaves the mask
    // as it is.
    const int half = static_cast<int>(std::lround(radius / 3));
    if (half <= 0 || width <= 0 || height <= 0) return;
    std::vector<int> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y) {
            boxPass(pixels + static_cast<ptrdiff_t>(y) * stride, width, 1, half, scratch);
        }
        for (int x = 0; x < width; ++x) boxPass(pixels + x, height, stride, half, scratch);
    }
}

}  // namespace engine::text
