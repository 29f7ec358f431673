#pragma once
// The pixel size that a picture file declares in its header, read without decoding it, so that a picture
// too large to decode safely is refused before the decoder sees it.
#include <cstdint>
#include <optional>
#include <span>

namespace engine {

struct PictureSize {
    int width = 0;
    int height = 0;
};

/// Whether the bytes begin as a PNG or a JPEG does.
bool hasPictureSignature(std::span<const uint8_t> bytes);

/// The size in a PNG's IHDR chunk or a JPEG's frame header (SOFn); nullopt for any other kind of file, a
/// damaged header or a size of 0.
std::optional<PictureSize> declaredPictureSize(std::span<const uint8_t> bytes);

}  // namespace engine
