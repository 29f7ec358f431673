/*
 * Builds small PNG and JPEG headers by hand and checks the size read from them, with no pixel data
 * present. The builders yield well-formed headers, and the table also holds cut, altered or
 * foreign inputs. One loop runs every case, with width 0 standing for an expected refusal.
 */
#include "engine/io/picture_header.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Takes ints so that letters, hex values and computed bytes can share one list without narrowing
// errors; each is cut to its low 8 bits.
std::vector<uint8_t> bytes(std::initializer_list<int> list) {
    std::vector<uint8_t> out;
    for (int b : list) out.push_back(static_cast<uint8_t>(b));
    return out;
}

std::vector<uint8_t> png(uint32_t w, uint32_t h) {
    auto b = bytes({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'});
    // PNG stores both numbers big-endian in four bytes, so 640 becomes 0, 0, 2, 128.
    for (uint32_t v : {w, h}) {
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<uint8_t>(v >> shift));
    }
    // Completes the 13 data bytes of IHDR. No checksum follows, so the reader must manage with
    // these 29 bytes.
    b.insert(b.end(), {8, 6, 0, 0, 0});
    return b;
}

/// SOI, an APP0 segment with a 0xFF inside its data, fill bytes, a restart marker, then SOF with the size.
std::vector<uint8_t> jpeg(int sof, int w, int h) {
    // The APP0 length of 6 counts its own two bytes, leaving 'J', FF, C0, 00 as data. A scanner
    // that ignored the length would take that FF C0 for a frame header. Height precedes width: 200
    // is 0, 200 and 300 is 1, 44.
    auto b = bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x06, 'J',    0xFF,     0xC0,   0x00,     0xFF, 0xFF,
                    0xD0, 0xFF, sof,  0x00, 0x11, 8,    h >> 8, h & 0xFF, w >> 8, w & 0xFF, 3});
    return b;
}

struct Case {
    const char* what;
    std::vector<uint8_t> data;
    int width, height;  // 0, 0: no size
};

TEST(DeclaredPictureSize, ReadsPngAndJpegHeadersAndRefusesTheRest) {
    const Case cases[] = {
        {"PNG", png(640, 480), 640, 480},
        {"PNG too big to decode safely is still read", png(40000, 3), 40000, 3},
        {"PNG of width 0", png(0, 5), 0, 0},
        {"PNG cut inside IHDR",
         [] {
             auto b = png(4, 4);
             // The width ends at byte 20, so the height is gone entirely.
             b.resize(20);
             return b;
         }(),
         0, 0},
        {"PNG whose first chunk is not IHDR",
         [] {
             auto b = png(4, 4);
             // Offset 12 is the 'I' of IHDR, after 8 signature and 4 length bytes.
             b[12] = 'X';
             return b;
         }(),
         0, 0},
        {"baseline JPEG", jpeg(0xC0, 300, 200), 300, 200},
        {"progressive JPEG", jpeg(0xC2, 2049, 7), 2049, 7},
        {"JPEG with a DHT (C4) but no frame header", jpeg(0xC4, 10, 10), 0, 0},
        {"JPEG whose scan comes before any frame header", bytes({0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02}), 0, 0},
        {"JPEG cut inside its frame header", bytes({0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 8, 0}), 0, 0},
        {"JPEG with a segment length past the end", bytes({0xFF, 0xD8, 0xFF, 0xE1, 0xFF, 0xF0, 1, 2}), 0, 0},
        {"JPEG with a segment length below 2", bytes({0xFF, 0xD8, 0xFF, 0xE1, 0x00, 0x01, 1, 2}), 0, 0},
        {"text", bytes({'h', 'e', 'l', 'l', 'o'}), 0, 0},
        {"GIF", bytes({'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}), 0, 0},
        {"nothing", {}, 0, 0},
    };
    for (const Case& c : cases) {
        const auto size = declaredPictureSize(c.data);
        if (c.width == 0) {
            EXPECT_FALSE(size) << c.what;
        } else {
            ASSERT_TRUE(size) << c.what;
            EXPECT_EQ(size->width, c.width) << c.what;
            EXPECT_EQ(size->height, c.height) << c.what;
        }
    }
}

}  // namespace
}  // namespace engine
