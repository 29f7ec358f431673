/*
 * Checks how a ParticleSystem emits, reads its description files and draws. Timing tests either
 * call update() with chosen steps or let the fixture's frames() drive a running scene. Drawing
 * tests write a PNG first, update until a known number of particles is alive, then read pixels
 * back from an offscreen Picture. Births come at maxParticles divided by lifespan, so those two
 * fields and the time step together fix each expected count.
 */
#include "engine/nodes/particle_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "../engine_fixture.h"
#include "engine/core/scene.h"
#include "node_pictures.h"

namespace engine {
namespace {

using testing::EngineFixture;
using testing::Picture;
using testing::Pixels;
using ParticleSystemTest = EngineFixture;

/// A burst of 0.25 s at 40 particles a second, each living half a second.
ParticleDescription shortBurst() {
    // The rate is derived, not set: 20 particles over a lifespan of 0.5 s make 40 a second.
    // Emitting for 0.25 s therefore gives about 10, well below the maximum of 20.
    ParticleDescription d;
    d.maxParticles = 20;
    d.duration = 0.25f;
    d.lifespan = 0.5f;
    d.speed = 50;
    d.angleVariance = 180;
    d.startSize = 8;
    return d;
}

// The entries go in unescaped, so callers pass whole elements, each key followed by its value.
std::string plistWith(const std::string& entries) {
    return R"(<?xml version="1.0"?><plist version="1.0"><dict>)" + entries + "</dict></plist>";
}

TEST_F(ParticleSystemTest, BurstGrowsWhileEmittingThenDies) {
    auto scene = Node::make<Scene>();
    auto burst = Node::make<ParticleSystem>(shortBurst());
    scene->addChild(burst);
    director().runWithScene(scene);

    int previous = 0;
    for (int frame = 0; frame < 15; ++frame) {  // 0.25 s: nobody dies yet
        frames(1);
        EXPECT_GE(burst->particleCount(), previous);
        previous = burst->particleCount();
    }
    EXPECT_NEAR(previous, 10, 1);  // 40 a second for a quarter of a second
    // One more frame carries the clock past the duration, so the check does not hang on how
    // fifteen float steps add up to 0.25 s.
    frames(1);
    EXPECT_FALSE(burst->isActive());
    // At 0.6 s the particles born before 0.1 s have passed their half second, while those born up
    // to 0.25 s live until about 0.75 s.
    frames(20);  // 0.6 s: the first born have died
    EXPECT_GT(burst->particleCount(), 0);
    EXPECT_LT(burst->particleCount(), previous);
    // This reaches about 0.93 s, beyond the 0.75 s at which the last born die.
    frames(20);
    EXPECT_EQ(burst->particleCount(), 0);
}

TEST_F(ParticleSystemTest, EndlessSystemKeepsItsMaximumAliveAndResetStartsAgain) {
    ParticleDescription d = shortBurst();
    d.duration = ParticleDescription::kEndless;
    // Five particles over 2 s make 2.5 births a second, one every 0.4 s, so the system needs about
    // 2 s to fill up.
    d.lifespan = 2;
    d.maxParticles = 5;
    // No scene is involved: time passes for this system only through the update calls below.
    ParticleSystem endless(d);
    int most = 0;
    int fewest = 5;
    for (int i = 0; i < 100; ++i) {
        endless.update(0.1f);
        most = std::max(most, endless.particleCount());
        // The first 5 s are left out of the minimum, because the count still climbs from zero
        // there.
        if (i >= 50) fewest = std::min(fewest, endless.particleCount());
    }
    EXPECT_EQ(most, 5);
    EXPECT_GE(fewest, 4);  // one dies a moment before the next is born
    EXPECT_TRUE(endless.isActive());
    endless.stopSystem();
    endless.update(0.1f);
    // The reset has to do two things after a stop: drop the living particles at once and switch
    // emission back on. The second shows in the next loop, where 1 s at 2.5 births a second gives
    // about two particles.
    endless.resetSystem();
    EXPECT_EQ(endless.particleCount(), 0);
    for (int i = 0; i < 10; ++i) endless.update(0.1f);
    EXPECT_GT(endless.particleCount(), 0);
}

TEST_F(ParticleSystemTest, SeedMakesTheParticlesRepeat) {
    const auto positions = [](uint32_t seed) {
        ParticleSystem system(shortBurst());
        // The seed goes in before the first update, since the random directions are drawn as
        // particles are born.
        system.setSeed(seed);
        // Six steps make 0.3 s: emission is over, yet nobody has reached the lifespan of 0.5 s, so
        // the whole burst is compared.
        for (int i = 0; i < 6; ++i) system.update(0.05f);
        std::vector<float> out;
        for (const auto& p : system.particles()) out.insert(out.end(), {p.position.x, p.position.y});
        return out;
    };
    EXPECT_FALSE(positions(7).empty());
    EXPECT_EQ(positions(7), positions(7));
    EXPECT_NE(positions(7), positions(8));
}

TEST_F(ParticleSystemTest, BadFilesGiveASystemThatNeverEmits) {
    // Each file fails at a different stage: no XML, no content, an array as the root, a word where
    // the count belongs, and text that breaks off. The last is cut after 60 characters; the
    // wrapper takes 48 of them, so it ends inside the first key, at "maxPart".
    const std::pair<const char*, std::string> files[] = {
        {"text.plist", "not a property list"},
        {"empty.plist", ""},
        {"array.plist", "<plist version=\"1.0\"><array><integer>3</integer></array></plist>"},
        {"words.plist",
         plistWith("<key>maxParticles</key><string>many</string><key>duration</key><real>1</real>")},
        {"cut.plist", plistWith("<key>maxParticles</key><integer>50").substr(0, 60)},
    };
    auto scene = Node::make<Scene>();
    director().runWithScene(scene);
    std::vector<ParticleSystemPtr> systems;
    for (const auto& [name, text] : files) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // create() reads it.
        std::ofstream(dir() / "assets" / name) << text;
        systems.push_back(ParticleSystem::create(name));
    }
    // An absent file must also yield a usable node rather than null, as every entry is added to
    // the scene and dereferenced.
    systems.push_back(ParticleSystem::create("absent.plist"));
    for (auto& s : systems) scene->addChild(s);
    frames(30);
    for (auto& s : systems) {
        EXPECT_EQ(s->particleCount(), 0);
        EXPECT_FALSE(s->isActive());
    }
}

TEST_F(ParticleSystemTest, OutOfRangeValuesTakeSafeOnesAndBlendFactorsMapToBlends) {
    // Numbers beyond a limit are pulled to it: 50000 particles become 10000, a red of 7 becomes 1,
    // and the negative lifespan and size become 0. The duration also shows that a number inside a
    // string element is read, and that a negative one means endless.
    const auto d = ParticleDescription::parse(
        plistWith("<key>maxParticles</key><real>50000</real><key>particleLifespan</key><real>-2</real>"
                  "<key>startColorRed</key><real>7</real><key>startParticleSize</key><real>-4</real>"
                  "<key>duration</key><string>-5</string>"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->maxParticles, 10000);
    EXPECT_EQ(d->lifespan, 0);
    // A lifespan of 0 would make the rate a division by zero, so it has to come out as 0.
    EXPECT_EQ(d->emissionRate(), 0);
    EXPECT_EQ(d->startColor.r, 1);
    EXPECT_EQ(d->startSize, 0);
    EXPECT_EQ(d->duration, ParticleDescription::kEndless);

    // In these pairs the destination decides: 1 gives Additive and 771 gives Alpha, with either
    // source.
    const struct {
        int source, destination;
        Blend blend;
    } blends[] = {
        {770, 1, Blend::Additive}, {1, 1, Blend::Additive}, {1, 771, Blend::Alpha}, {770, 771, Blend::Alpha}};
    for (const auto& b : blends) {
        const auto parsed = ParticleDescription::parse(
            plistWith("<key>blendFuncSource</key><integer>" + std::to_string(b.source) +
                      "</integer><key>blendFuncDestination</key><integer>" + std::to_string(b.destination) +
                      "</integer>"));
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->blend, b.blend) << b.source << "/" << b.destination;
    }
}

TEST_F(ParticleSystemTest, FreeParticlesStayWhereTheyWereBornGroupedOnesFollowInOneDrawCall) {
    testing::writeSolidPicture(dir() / "assets", "dot.png", 8, 8, {255, 255, 255, 255});
    ParticleDescription d;
    d.maxParticles = 4;
    d.lifespan = 1;  // one born every quarter of a second
    d.startSize = 6;
    d.blend = Blend::Alpha;
    d.texture = "dot.png";
    for (auto type : {ParticleSystem::PositionType::Free, ParticleSystem::PositionType::Grouped}) {
        const bool free = type == ParticleSystem::PositionType::Free;
        SCOPED_TRACE(free ? "free" : "grouped");
        auto holder = Node::make<Node>();
        auto system = Node::make<ParticleSystem>(d);
        system->setPositionType(type);
        system->setPosition(20, 20);
        holder->addChild(system);
        // A single step of 0.6 s must produce both births due at 0.25 s and 0.5 s. The move to x =
        // 60 follows without another update, so the picture shows only how the position type
        // treats particles already born.
        system->update(0.6f);
        ASSERT_EQ(system->particleCount(), 2);
        system->setPosition(60, 20);

        Picture picture({80, 40});
        // Reset just before drawing, so the count covers this picture alone and both particles
        // must share the one call.
        renderer_->resetCounters();
        picture.render(*holder);
        EXPECT_EQ(renderer_->drawCalls(), 1);
        const Pixels pixels(picture, sdl_);
        EXPECT_EQ(pixels.at(20, 20).a, free ? 255 : 0);
        EXPECT_EQ(pixels.at(60, 20).a, free ? 0 : 255);
    }
}

TEST_F(ParticleSystemTest, AdditiveParticlesAddTheirColourOnceWeightedByAlpha) {
    // Either way half the white is added: 255 * 128 / 255 = 128 in the first case and 255 * 0.5,
    // about 128, in the second. Weighting twice would give about 64, and no weighting 255.
    const struct {
        uint8_t pictureAlpha;
        float particleAlpha;
    } cases[] = {{128, 1}, {255, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << int{c.pictureAlpha} << " " << c.particleAlpha);
        const std::string name = "glow" + std::to_string(c.pictureAlpha) + ".png";
        testing::writeSolidPicture(dir() / "assets", name, 8, 8, {255, 255, 255, c.pictureAlpha});
        ParticleDescription d;
        d.maxParticles = 2;
        d.lifespan = 1;  // one born every half second
        d.startSize = 6;
        d.startColor = d.finishColor = {1, 1, 1, c.particleAlpha};
        d.blend = Blend::Additive;
        d.texture = name;
        auto holder = Node::make<Node>();
        // On opaque black, the red read back is exactly what the particle added.
        holder->addChild(Node::make<LayerColor>(Color4B{0, 0, 0, 255}, Size{20, 20}));
        auto system = Node::make<ParticleSystem>(d);
        system->setPositionType(ParticleSystem::PositionType::Grouped);
        system->setPosition(10, 10);
        holder->addChild(system);
        // Only the birth at 0.5 s is due by now. A second particle on the same spot would add its
        // light too and spoil the expected value.
        system->update(0.6f);
        ASSERT_EQ(system->particleCount(), 1);
        Picture picture({20, 20});
        picture.render(*holder);
        EXPECT_NEAR(Pixels(picture, sdl_).at(10, 10).r, 128, 3);
    }
}

TEST_F(ParticleSystemTest, ANewPictureDrawsTheParticlesAndAnUnknownNameKeepsTheOldOne) {
    testing::writeSolidPicture(dir() / "assets", "red.png", 8, 8, {255, 0, 0, 255});
    testing::writeSolidPicture(dir() / "assets", "blue.png", 8, 8, {0, 0, 255, 255});
    ParticleDescription d;
    d.maxParticles = 2;
    d.lifespan = 1;  // one born every half second
    d.startSize = 6;
    d.texture = "red.png";
    auto holder = Node::make<Node>();
    auto system = Node::make<ParticleSystem>(d);
    system->setPositionType(ParticleSystem::PositionType::Grouped);
    system->setPosition(10, 10);
    holder->addChild(system);
    system->update(0.6f);
    ASSERT_EQ(system->particleCount(), 1);
    // The order matters: the second round expects blue because the first one set it. The particle
    // was born under the red picture, so a living particle must take up the new one as well.
    for (const char* name : {"blue.png", "nothing.png"}) {
        SCOPED_TRACE(name);
        system->setTexture(name);
        EXPECT_EQ(system->description().texture, "blue.png");
        Picture picture({20, 20});
        picture.render(*holder);
        const auto pixel = Pixels(picture, sdl_).at(10, 10);
        EXPECT_EQ(pixel.r, 0);
        EXPECT_EQ(pixel.b, 255);
    }
}

TEST_F(ParticleSystemTest, GameSparkleIsAShortGoldenAdditiveBurst) {
    // The built copy: the path of this source file is not known at run time in every build.
    const auto file = std::filesystem::path(build::kBuiltAssetDir) / "sparkel1.plist";
    const auto bytes = readFile(file);
    ASSERT_TRUE(bytes) << file;
    const auto d = ParticleDescription::parse({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->texture, "sparkle.png");
    EXPECT_EQ(d->blend, Blend::Additive);
    EXPECT_GE(d->startColor.r, d->startColor.g);
    EXPECT_GT(d->startColor.g, d->startColor.b);

    ParticleSystem sparkle(*d);
    int most = 0;
    // Ninety steps of 1/60 s make the 1.5 s within which the burst must be gone.
    for (int frame = 0; frame < 90; ++frame) {
        sparkle.update(1 / 60.0f);
        most = std::max(most, sparkle.particleCount());
    }
    // The bounds apply to the most particles alive at once, not to the total born.
    EXPECT_GE(most, 25);
    EXPECT_LE(most, 60);
    EXPECT_EQ(sparkle.particleCount(), 0) << "gone within a second and a half";
}

}  // namespace
}  // namespace engine
