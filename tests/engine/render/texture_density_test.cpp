/*
 * Checks how pictures and sprite sheets are reduced to the screen's density, and when their pixels
 * are decoded and turned into textures. The fixture's texture store reads files that each test
 * writes into its assets directory. A picture's size is available as soon as it is asked for; its
 * texture is made at the first call of sdl(), or earlier by decodeAhead() followed by
 * uploadDecoded(). Changes in a shared counter of textures made show which of these steps did the
 * work.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "../engine_fixture.h"
#include "../nodes/node_pictures.h"
#include "engine/render/render_trace.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

using testing::EngineFixture;
using TextureDensityTest = EngineFixture;

// One picture and one screen: the size on disk in pixels, the screen's pixels per design unit (0
// when unknown), and the pixel size expected to be kept.
struct DensityCase {
    const char* name;
    int width, height;
    float screenDensity;
    int keptWidth, keptHeight;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DensityCase; without it a failure would print the struct's raw bytes.
void PrintTo(const DensityCase& c, std::ostream* os) {
    *os << c.name;
}

class PictureDensity : public EngineFixture, public ::testing::WithParamInterface<DensityCase> {};

// Asset pictures are made at 2 pixels a unit; whatever is kept, the design size stays.
TEST_P(PictureDensity, KeepsOnlyTheDetailTheScreenShowsAndTheDesignSize) {
    const DensityCase& c = GetParam();
    testing::writeSolidPicture(dir() / "assets", "p.png", c.width, c.height, {10, 20, 30, 255});
    textures_->setScreenDensity(c.screenDensity);
    const TexturePtr texture = textures_->file("p.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->pixelWidth(), c.keptWidth);
    EXPECT_EQ(texture->pixelHeight(), c.keptHeight);
    // Derived from the file's size, not the kept one: 8 x 6 pixels are 4 x 3 units even when only
    // 4 x 3 pixels remain.
    EXPECT_EQ(texture->designSize(), Size(c.width / 2.0f, c.height / 2.0f));
}

INSTANTIATE_TEST_SUITE_P(Screens, PictureDensity,
                         ::testing::Values(DensityCase{"OneToOneScreenHalves", 8, 6, 1, 4, 3},
                                           DensityCase{"SmallerScreenHalvesOnce", 8, 6, 0.5f, 4, 3},
                                           DensityCase{"DenseScreenKeepsAll", 8, 6, 2, 8, 6},
                                           DensityCase{"SlightlyDenseScreenKeepsAll", 8, 6, 1.2f, 8, 6},
                                           DensityCase{"UnknownScreenKeepsAll", 8, 6, 0, 8, 6},
                                           DensityCase{"OddSizeIsKeptWhole", 7, 6, 1, 7, 6}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(HalveImage, EachPixelIsTheMeanOfWhatItCoversAndAnOddEdgeOfItself) {
    Image image;
    image.width = 3;
    image.height = 2;
    // Row-major, one channel varied: red 0, 100, 200 on top and 40, 60, 80 below; the rest fixed.
    const uint8_t reds[6] = {0, 100, 200, 40, 60, 80};
    for (uint8_t r : reds) image.rgba.insert(image.rgba.end(), {r, 7, 9, 255});
    // Odd sizes round up: three columns become two, the second covering only the last source
    // column.
    const Image half = halveImage(image);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    ASSERT_EQ(half.rgba.size(), 8u);
    EXPECT_EQ(half.rgba[0], 50);   // (0 + 100 + 40 + 60) / 4
    EXPECT_EQ(half.rgba[4], 140);  // (200 + 80) / 2: the last column stands alone
    EXPECT_EQ(half.rgba[1], 7);
    EXPECT_EQ(half.rgba[7], 255);
}

TEST_F(TextureDensityTest, SheetFramesKeepTheirDesignSizeWhenTheSheetIsHalved) {
    // With a scale of 2.0 the 64 x 32 sheet has two pixels a unit, and at a density of 1 it is
    // kept as 32 x 16.
    testing::writeSolidPicture(dir() / "assets", "sheet.png", 64, 32, {200, 0, 0, 255});
    std::ofstream(dir() / "assets" / "sheet.plist") << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>texture</key><string>sheet.png</string>
  <key>scale</key><real>2.0</real>
  <key>frames</key><dict>
    <key>a.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>
      <key>w</key><integer>30</integer><key>h</key><integer>20</integer></dict>
    <key>b.png</key><dict><key>x</key><integer>33</integer><key>y</key><integer>3</integer>
      <key>w</key><integer>31</integer><key>h</key><integer>29</integer></dict>
  </dict>
</dict></plist>)";
    textures_->setScreenDensity(1);
    ASSERT_TRUE(textures_->addSheet("sheet.plist"));
    const SpriteFrame* a = textures_->frame("a.png");
    const SpriteFrame* b = textures_->frame("b.png");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->texture->pixelWidth(), 32);
    EXPECT_EQ(a->designSize(), Size(15, 10));
    EXPECT_EQ(b->designSize(), Size(15.5f, 14.5f));
    // Frame rectangles shrink with the sheet and must keep their fractions: x 33 becomes 16.5 and
    // width 31 becomes 15.5. Rounding them would shift the frame or let a neighbour show at its
    // edge.
    EXPECT_EQ(b->pixels, Rect(16.5f, 1.5f, 15.5f, 14.5f));
}

TEST_F(TextureDensityTest, APictureIsDecodedWhenFirstDrawnAndItsSizeIsKnownAtOnce) {
    testing::writeSolidPicture(dir() / "assets", "p.png", 6, 4, {10, 20, 30, 255});
    // The counter is shared by the whole process, so only its change from here on means anything.
    const long made = RenderCounters::texturesMade;
    const TexturePtr texture = textures_->file("p.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->designSize(), Size(3, 2));
    // Asking for the file and its size has made no texture yet; the sdl() call below does.
    EXPECT_EQ(RenderCounters::texturesMade, made);
    EXPECT_NE(texture->sdl(), nullptr);
    EXPECT_EQ(RenderCounters::texturesMade, made + 1);
    EXPECT_EQ(texture->sdl(), texture->sdl()) << "made once";

    // An intact header over a damaged body: the size is known, the picture is simply not drawn.
    std::vector<uint8_t> bytes;
    {
        // The inner block closes the input stream before its bytes are cut and written elsewhere.
        std::ifstream in(dir() / "assets" / "p.png", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // A PNG starts with an 8-byte signature and a 25-byte IHDR chunk that holds the size. Forty
    // bytes keep those 33 and break off in the head of the next chunk, before any pixel data.
    bytes.resize(40);
    std::ofstream(dir() / "assets" / "cut.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const TexturePtr cut = textures_->file("cut.png");
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->pixelWidth(), 6);
    // A picture that can't be decoded gives null when drawn, although its size was reported, so a
    // caller has to expect both.
    EXPECT_EQ(cut->sdl(), nullptr);
}

// The game's backgrounds are JPEGs: their size is read from the frame header as a PNG's is from IHDR.
TEST_F(TextureDensityTest, AJpegIsDecodedWhenFirstDrawnToo) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 12, 10, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 30, 160, 90, 255));
    // IMG_SaveJPG returns 0 on success; the last argument is the quality.
    ASSERT_EQ(IMG_SaveJPG(surface, (dir() / "assets" / "bg.jpg").string().c_str(), 90), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    textures_->setScreenDensity(1);
    const long made = RenderCounters::texturesMade;
    const TexturePtr texture = textures_->file("bg.jpg");
    ASSERT_NE(texture, nullptr);
    // 12 x 10 pixels at two a unit are 6 x 5 units, and at a density of 1 also 6 x 5 pixels.
    EXPECT_EQ(texture->designSize(), Size(6, 5));
    EXPECT_EQ(texture->pixelWidth(), 6) << "halved for the screen";
    EXPECT_EQ(RenderCounters::texturesMade, made);
    EXPECT_NE(texture->sdl(), nullptr);
    EXPECT_EQ(RenderCounters::texturesMade, made + 1);
}

// Writes name.png and name.plist, a sheet whose single frame, name-frame.png, covers all 8 x 8
// pixels. The frame is named after the sheet so that several sheets can be told apart.
void writeSheet(const std::filesystem::path& assets, const std::string& name) {
    testing::writeSolidPicture(assets, name + ".png", 8, 8, {0, 0, 200, 255});
    std::ofstream(assets / (name + ".plist"))
        << R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>texture</key><string>)"
        << name << R"(.png</string><key>frames</key><dict><key>)" << name
        << R"(-frame.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>
              <key>w</key><integer>8</integer><key>h</key><integer>8</integer></dict></dict></dict></plist>)";
}

// Decoding the game's five sheets up front held the first frame back by most of a second.
TEST_F(TextureDensityTest, ASheetIsDecodedOnlyWhenFirstDrawn) {
    writeSheet(dir() / "assets", "one");
    const long made = RenderCounters::texturesMade;
    ASSERT_TRUE(textures_->addSheet("one.plist"));
    const SpriteFrame* one = textures_->frame("one-frame.png");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->texture->pixelWidth(), 8);
    // The sheet has been added and its frame found, yet the pixels are still to be decoded; the
    // first sdl() call ends that state.
    EXPECT_TRUE(one->texture->pixelsPending());
    EXPECT_EQ(RenderCounters::texturesMade, made);
    EXPECT_NE(one->texture->sdl(), nullptr);
    EXPECT_FALSE(one->texture->pixelsPending());
    EXPECT_EQ(RenderCounters::texturesMade, made + 1);
}

// The worker and the drawing thread race for each picture: whichever comes first decodes it, the other
// takes or waits for its pixels, and every texture is made once from its own picture.
TEST_F(TextureDensityTest, PicturesDecodedAheadAreEachMadeOnceWithTheirOwnPixels) {
    constexpr int kPictures = 24;
    std::vector<std::string> names;
    for (int i = 0; i < kPictures; ++i) {
        names.push_back("p" + std::to_string(i) + ".png");
        // Each of its own width: a texture handed another's pixels would refuse them and stay empty.
        testing::writeSolidPicture(dir() / "assets", names.back(), 64 + 2 * i, 64, {200, 0, 0, 255});
    }
    writeSheet(dir() / "assets", "sheet");
    ASSERT_TRUE(textures_->addSheet("sheet.plist"));
    // The views point into the strings in names, so names must not change while they are in use.
    std::vector<std::string_view> ahead(names.begin(), names.end());
    // A name without a file must be reported as missing by the time decodeAhead returns, and must
    // not keep the others from being decoded.
    ahead.emplace_back("no-such-picture.png");
    const long made = RenderCounters::texturesMade;
    textures_->decodeAhead(ahead);
    EXPECT_TRUE(textures_->missing().contains("no-such-picture.png"));

    // Drawn from the last, so that some are taken before the worker reaches them.
    for (int i = kPictures - 1; i >= 0; --i) {
        const TexturePtr t = textures_->file(names[static_cast<size_t>(i)]);
        ASSERT_NE(t, nullptr);
        EXPECT_NE(t->sdl(), nullptr) << names[static_cast<size_t>(i)];
    }
    EXPECT_NE(textures_->frame("sheet-frame.png")->texture->sdl(), nullptr);
    // 24 pictures and the sheet's own texture make 25. A picture made by both threads would raise
    // the count, and one left out would lower it.
    EXPECT_EQ(RenderCounters::texturesMade, made + kPictures + 1);
    EXPECT_FALSE(textures_->uploadDecoded()) << "every one was drawn";
}

// A screen that stands still uploads what the worker decoded, one a frame, and the next screen has none
// left to upload in its first frame.
TEST_F(TextureDensityTest, DecodedPicturesAreUploadedOneAtATimeBeforeTheyAreDrawn) {
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        names.push_back("u" + std::to_string(i) + ".png");
        testing::writeSolidPicture(dir() / "assets", names.back(), 16, 16, {0, 90, 0, 255});
    }
    const std::vector<std::string_view> ahead(names.begin(), names.end());
    textures_->decodeAhead(ahead);
    // Drawn before the count is taken, so that the loop below has exactly the other two to upload.
    const TexturePtr drawnFirst = textures_->file(names[1]);
    EXPECT_NE(drawnFirst->sdl(), nullptr);
    const long made = RenderCounters::texturesMade;
    int uploads = 0;
    // The limit on frames turns a worker that never finishes into a failed test instead of an
    // endless loop. With 1 ms for each idle frame it allows about two seconds or more.
    for (int frame = 0; frame < 2000 && uploads < 2; ++frame) {
        if (textures_->uploadDecoded()) {
            ++uploads;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the worker is still decoding
        }
    }
    EXPECT_EQ(uploads, 2) << "the one drawn first is not uploaded again";
    // False means that nothing is waiting to be uploaded.
    EXPECT_FALSE(textures_->uploadDecoded());
    EXPECT_EQ(RenderCounters::texturesMade, made + 2);
    // Asking by name again must reach the textures already uploaded; one made afresh would still
    // be pending.
    for (const std::string& name : names) EXPECT_FALSE(textures_->file(name)->pixelsPending()) << name;
}

}  // namespace
}  // namespace engine
