/*
 * Turns the XML property list of a particle file into a ParticleDescription. parse() reads the
 * text into a tree, insists on a dictionary at its root, and then fetches the fields one by one
 * through a small reader that makes each number finite and bounded. A bad number therefore costs
 * only its own field, while a text without a root dictionary fails as a whole.
 */
#include "engine/nodes/particle_description.h"

#include <algorithm>
#include <cmath>

#include "engine/io/plist.h"

namespace engine {

namespace {
// More particles than this in one system are a damaged file, not an effect.
constexpr int kMaxParticles = 10000;
// Blend factors as written in particle files.
constexpr int64_t kFactorOne = 1;

// Holds a reference only, so the parsed root must outlive it, as it does inside parse().
class Reader {
  public:
    explicit Reader(const plist::Value& dict) : dict_(dict) {}

    float number(std::string_view key, float fallback) const {
        // NaN, infinities and magnitudes from 1e9 up are replaced here, because clamp and max
        // would let a NaN through and the later cast to int needs a real number.
        const double v = dict_.getNumber(key, fallback);
        return std::isfinite(v) && std::abs(v) < 1e9 ? static_cast<float>(v) : fallback;
    }
    // The floor also applies to the fallback. A variance of -5 read with floor 0 becomes 0.
    float atLeast(std::string_view key, float floor, float fallback) const {
        return std::max(floor, number(key, fallback));
    }
    float unit(std::string_view key, float fallback) const {
        return std::clamp(number(key, fallback), 0.0f, 1.0f);
    }
    Color4F colour(const std::string& prefix, Color4F fallback) const {
        return {unit(prefix + "Red", fallback.r), unit(prefix + "Green", fallback.g),
                unit(prefix + "Blue", fallback.b), unit(prefix + "Alpha", fallback.a)};
    }
    // The arguments are both input and output: what they hold on entry is the fallback, so a
    // missing "angle" keeps the struct's 90.
    void pair(const std::string& key, float& value, float& variance) const {
        value = number(key, value);
        variance = atLeast(key + "Variance", 0, variance);
    }

  private:
    const plist::Value& dict_;
};
}  // namespace

std::optional<ParticleDescription> ParticleDescription::parse(std::string_view xml, std::string* error) {
    const auto root = plist::parse(xml, error);
    if (!root) return std::nullopt;
    if (!root->as<plist::Dict>()) {
        if (error) *error = "the root is not a dictionary";
        return std::nullopt;
    }
    const Reader in(*root);
    ParticleDescription d;
    d.maxParticles =
        static_cast<int>(std::clamp(in.number("maxParticles", 0), 0.0f, static_cast<float>(kMaxParticles)));
    // Every negative duration becomes exactly kEndless, since the particle system tests for it by
    // equality.
    const float duration = in.number("duration", kEndless);
    d.duration = duration < 0 ? kEndless : duration;
    in.pair("angle", d.angle, d.angleVariance);
    d.lifespan = in.atLeast("particleLifespan", 0, d.lifespan);
    d.lifespanVariance = in.atLeast("particleLifespanVariance", 0, 0);
    d.startSize = in.atLeast("startParticleSize", 0, 0);
    d.startSizeVariance = in.atLeast("startParticleSizeVariance", 0, 0);
    // Only the exact marker means "keep the start size"; another negative such as -2 becomes 0, so
    // the particle shrinks away.
    const float finish = in.number("finishParticleSize", kKeepStartSize);
    d.finishSize = finish == kKeepStartSize ? kKeepStartSize : std::max(0.0f, finish);
    d.finishSizeVariance = in.atLeast("finishParticleSizeVariance", 0, 0);
    d.startColor = in.colour("startColor", {1, 1, 1, 1});
    d.startColorVariance = in.colour("startColorVariance", {0, 0, 0, 0});
    // The fallback alpha is 0, so particles without a finish colour fade out.
    d.finishColor = in.colour("finishColor", {1, 1, 1, 0});
    d.finishColorVariance = in.colour("finishColorVariance", {0, 0, 0, 0});
    in.pair("rotationStart", d.rotationStart, d.rotationStartVariance);
    in.pair("rotationEnd", d.rotationEnd, d.rotationEndVariance);
    d.sourcePositionVariance = {in.atLeast("sourcePositionVariancex", 0, 0),
                                in.atLeast("sourcePositionVariancey", 0, 0)};
    d.emitter = in.number("emitterType", 0) == 1 ? Emitter::Radius : Emitter::Gravity;
    in.pair("speed", d.speed, d.speedVariance);
    d.gravity = {in.number("gravityx", 0), in.number("gravityy", 0)};
    d.radialAcceleration = in.number("radialAcceleration", 0);
    // The file shortens this key to "radialAccelVariance", and the tangential one likewise, so
    // pair(), which appends "Variance" to the full name, would not find them.
    d.radialAccelerationVariance = in.atLeast("radialAccelVariance", 0, 0);
    d.tangentialAcceleration = in.number("tangentialAcceleration", 0);
    d.tangentialAccelerationVariance = in.atLeast("tangentialAccelVariance", 0, 0);
    in.pair("maxRadius", d.maxRadius, d.maxRadiusVariance);
    in.pair("minRadius", d.minRadius, d.minRadiusVariance);
    in.pair("rotatePerSecond", d.rotatePerSecond, d.rotatePerSecondVariance);
    // Adding onto what is there (source alpha or one, onto one) is additive; anything else blends over.
    d.blend = root->getInteger("blendFuncDestination", 771) == kFactorOne ? Blend::Additive : Blend::Alpha;
    d.texture = root->getString("textureFileName");
    return d;
}

}  // namespace engine
