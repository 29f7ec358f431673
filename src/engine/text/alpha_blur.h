#pragma once
// Softens an 8-bit alpha mask in place.
#include <cstdint>

namespace engine::text {

// Three box passes each way approximate a Gaussian; the spread from the edge of the ink
// stays within `radius` pixels. Pixels outside the mask count as transparent.
void blurAlpha(uint8_t* pixels, int width, int height, int stride, float radius);

}  // namespace engine::text
