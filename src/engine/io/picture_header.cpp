#include "engine/io/picture_header.h"

#include <cstring>

namespace engine {
namespace {

uint32_t bigEndian(std::span<const uint8_t> b, size_t at, size_t width) {
    uint32_t v = 0;
    for (size_t i = 0; i < width; ++i) v = (v << 8) | b[at + i];
    return v;
}

std::optional<PictureSize> pngSize(std::span<const uint8_t> b) {
    // Signature, then the first chunk, which must be IHDR: length 13, type, width, height.
    static constexpr uint8_t kIhdr[8] = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (b.size() < 24 || std::memcmp(b.data() + 8, kIhdr, sizeof kIhdr) != 0) return std::nullopt;
    const uint32_t w = bigEndian(b, 16, 4);
    const uint32_t h = bigEndian(b, 20, 4);
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::nullopt;
    return PictureSize{static_cast<int>(w), static_cast<int>(h)};
}

bool isFrameHeader(uint8_t marker) {
    // SOF0 to SOF15, less DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers that stand alone, without a segment.
bool standsAlone(uint8_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// The size in the frame header whose marker is at `p` and whose segment is `length` bytes long.
std::optional<PictureSize> frameSize(std::span<const uint8_t> b, size_t p, uint32_t length) {
    // length, precision, height, width
    if (length < 7 || p + 8 > b.size()) return std::nullopt;
    const uint32_t h = bigEndian(b, p + 4, 2);
    const uint32_t w = bigEndian(b, p + 6, 2);
    if (w == 0 || h == 0) return std::nullopt;
    return PictureSize{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<PictureSize> jpegSize(std::span<const uint8_t> b) {
    size_t p = 2;  // past SOI
    while (p < b.size()) {
        if (b[p] != 0xFF) return std::nullopt;
        while (p < b.size() && b[p] == 0xFF) ++p;  // fill bytes
        if (p >= b.size()) return std::nullopt;
        const uint8_t marker = b[p];
        if (standsAlone(marker)) {
            ++p;
            continue;
        }
        // The image data (SOS) or its end before any frame header: no size to be had.
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA || p + 2 >= b.size()) return std::nullopt;
        const uint32_t length = bigEndian(b, p + 1, 2);
        if (length < 2) return std::nullopt;
        if (isFrameHeader(marker)) return frameSize(b, p, length);
        p += 1 + length;
    }
    return std::nullopt;
}

bool isPng(std::span<const uint8_t> b) {
    static constexpr uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    return b.size() >= 8 && std::memcmp(b.data(), kPng, 8) == 0;
}

bool isJpeg(std::span<const uint8_t> b) {
    return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

}  // namespace

bool hasPictureSignature(std::span<const uint8_t> bytes) {
    return isPng(bytes) || isJpeg(bytes);
}

std::optional<PictureSize> declaredPictureSize(std::span<const uint8_t> bytes) {
    if (isPng(bytes)) return pngSize(bytes);
    if (isJpeg(bytes)) return jpegSize(bytes);
    return std::nullopt;
}

}  // namespace engine
