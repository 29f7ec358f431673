#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "../engine_fixture.h"
#include "../nodes/node_pictures.h"
#include "engine/render/render_trace.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

using testing::EngineFixture;
using TextureDensityTest = EngineFixture;

struct DensityCase {
    const char* name;
    int width, height;
    float screenDensity;
    int keptWidth, keptHeight;
};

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
    EXPECT_EQ(b->pixels, Rect(16.5f, 1.5f, 15.5f, 14.5f));
}

TEST_F(TextureDensityTest, APictureIsDecodedWhenFirstDrawnAndItsSizeIsKnownAtOnce) {
    testing::writeSolidPicture(dir() / "assets", "p.png", 6, 4, {10, 20, 30, 255});
    const long made = RenderCounters::texturesMade;
    const TexturePtr texture = textures_->file("p.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->designSize(), Size(3, 2));
    EXPECT_EQ(RenderCounters::texturesMade, made);
    EXPECT_NE(texture->sdl(), nullptr);
    EXPECT_EQ(RenderCounters::texturesMade, made + 1);
    EXPECT_EQ(texture->sdl(), texture->sdl()) << "made once";

    // An intact header over a damaged body: the size is known, the picture is simply not drawn.
    std::vector<uint8_t> bytes;
    {
        std::ifstream in(dir() / "assets" / "p.png", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    bytes.resize(40);
    std::ofstream(dir() / "assets" / "cut.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const TexturePtr cut = textures_->file("cut.png");
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->pixelWidth(), 6);
    EXPECT_EQ(cut->sdl(), nullptr);
}

// Decoding the game's five sheets up front held the first frame back by most of a second.
TEST_F(TextureDensityTest, ASheetIsDecodedWhenFirstDrawnOrWhenPrepared) {
    for (const char* name : {"one", "two"}) {
        testing::writeSolidPicture(dir() / "assets", std::string(name) + ".png", 8, 8, {0, 0, 200, 255});
        std::ofstream(dir() / "assets" / (std::string(name) + ".plist"))
            << R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>texture</key><string>)"
            << name << R"(.png</string><key>frames</key><dict><key>)" << name
            << R"(-frame.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>
              <key>w</key><integer>8</integer><key>h</key><integer>8</integer></dict></dict></dict></plist>)";
    }
    const long made = RenderCounters::texturesMade;
    ASSERT_TRUE(textures_->addSheet("one.plist"));
    ASSERT_TRUE(textures_->addSheet("two.plist"));
    const SpriteFrame* one = textures_->frame("one-frame.png");
    const SpriteFrame* two = textures_->frame("two-frame.png");
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->texture->pixelWidth(), 8);
    EXPECT_EQ(RenderCounters::texturesMade, made);

    EXPECT_NE(two->texture->sdl(), nullptr);  // drawn first
    EXPECT_TRUE(textures_->prepareSheet());
    EXPECT_FALSE(one->texture->pixelsPending());
    EXPECT_FALSE(textures_->prepareSheet()) << "none is left waiting";
    EXPECT_EQ(RenderCounters::texturesMade, made + 2);
}

}  // namespace
}  // namespace engine
