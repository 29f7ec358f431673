#pragma once
// What a particle effect is made of, as read from a particle description file (an XML property list).
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/render/renderer.h"

namespace engine {

/// A colour with channels in 0..1.
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color4F&) const = default;
};

struct ParticleDescription {
    enum class Emitter { Gravity, Radius };
    /// The emitter runs until stopped.
    static constexpr float kEndless = -1;
    /// A finish size equal to this keeps each particle at its start size.
    static constexpr float kKeepStartSize = -1;

    int maxParticles = 0;
    float duration = kEndless;            ///< seconds of emission
    float angle = 90, angleVariance = 0;  ///< degrees, anticlockwise from the +x axis
    float lifespan = 1, lifespanVariance = 0;
    float startSize = 0, startSizeVariance = 0;
    float finishSize = kKeepStartSize, finishSizeVariance = 0;
    Color4F startColor, startColorVariance{0, 0, 0, 0};
    Color4F finishColor, finishColorVariance{0, 0, 0, 0};
    float rotationStart = 0, rotationStartVariance = 0;  ///< degrees, clockwise
    float rotationEnd = 0, rotationEndVariance = 0;
    Vec2 sourcePositionVariance;
    Emitter emitter = Emitter::Gravity;
    // Gravity emitters: particles fly off and accelerate.
    float speed = 0, speedVariance = 0;
    Vec2 gravity;
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
    // Radius emitters: particles circle the emitter while their radius moves from max to min.
    float maxRadius = 0, maxRadiusVariance = 0;
    float minRadius = 0, minRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;  ///< degrees
    Blend blend = Blend::Alpha;
    std::string texture;  ///< a picture name

    /// Particles born per second: enough to keep the maximum alive.
    float emissionRate() const { return lifespan > 0 ? static_cast<float>(maxParticles) / lifespan : 0; }

    /// The description in a particle file's text; nullopt (with the reason in `error`) when it is no
    /// property list with a dictionary at its root. Values that are missing, unreadable or out of range
    /// take safe defaults.
    static std::optional<ParticleDescription> parse(std::string_view xml, std::string* error = nullptr);
};

}  // namespace engine
