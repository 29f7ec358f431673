/*
 * Runs one particle effect from birth to drawing. The constructor loads the picture and schedules
 * update(), which turns elapsed time into births through emit(), then ages every particle and
 * either moves or removes it. emit() settles all random choices at birth and stores them as rates
 * per second, so move() only has to add up steps. draw() builds a square of two triangles for each
 * particle and sends them to the renderer together.
 */
#include "engine/nodes/particle_system.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/director.h"
#include "engine/io/files.h"
#include "engine/render/render_context.h"

namespace engine {

namespace {
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// Systems without a seed of their own take the next of these, so that a replayed run shows the same effects.
uint32_t nextSeed() {
    // Atomic, so that systems created on different threads still get different numbers; which
    // system gets which depends on the order of creation.
    static std::atomic<uint32_t> counter{0x5EED};
    return counter++;
}

// Each failure gives a default description, whose maxParticles of 0 makes the emission rate 0 and
// keeps the constructor from activating the system.
ParticleDescription readDescription(const std::string& file) {
    if (!Director::exists()) return {};
    const auto bytes = Director::instance().files().read(file);
    if (!bytes) {
        spdlog::warn("particle file {} not found", file);
        return {};
    }
    std::string error;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the file's bytes read as text
    const std::string_view xml(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    auto parsed = ParticleDescription::parse(xml, &error);
    if (!parsed) {
        spdlog::warn("particle file {} unreadable: {}", file, error);
        return {};
    }
    return *parsed;
}

// With r in -1..1 the result spreads evenly around the base until it hits a limit: 0.9 with
// variance 0.3 and r = 1 gives 1.2, cut to 1.
float channel(float base, float variance, float r) {
    return std::clamp(base + variance * r, 0.0f, 1.0f);
}

// Clamped once more because the steps added up in move() can round a channel slightly out of
// range, which would wrap in a byte. A unit of 0.5 at scale 255 gives 128.
uint8_t byte(float unit, uint8_t scale) {
    return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * static_cast<float>(scale)));
}
}  // namespace

ParticleSystem::ParticleSystem(const std::string& file) : ParticleSystem(readDescription(file)) {}

ParticleSystem::ParticleSystem(ParticleDescription description)
    : description_(std::move(description)), random_(nextSeed()) {
    if (!description_.texture.empty() && Director::exists()) {
        picture_ = Director::instance().textures().picture(description_.texture);
    }
    // update() checks for room before each birth, so with the full count reserved emit() can push
    // without reallocating.
    particles_.reserve(static_cast<size_t>(description_.maxParticles));
    schedule("particles", [this](float dt) { update(dt); });
    if (description_.maxParticles > 0) resetSystem();
}

void ParticleSystem::setTexture(const std::string& picture) {
    if (!Director::exists()) return;
    if (auto found = Director::instance().textures().picture(picture)) {
        picture_ = std::move(found);
        description_.texture = picture;
    }
}

// The random generator is not reseeded, so a restart continues its sequence instead of repeating
// the same particles.
void ParticleSystem::resetSystem() {
    particles_.clear();
    active_ = true;
    elapsed_ = 0;
    emitDebt_ = 0;
}

void ParticleSystem::stopSystem() {
    active_ = false;
    emitDebt_ = 0;
}

// The shift leaves 0..16777215, which a float holds exactly; dividing by 8388608 and taking 1 away
// gives -1 up to just under 1.
float ParticleSystem::spread() {
    // From 24 random bits, so that a seed gives the same particles with every standard library.
    return static_cast<float>(random_() >> 8) / static_cast<float>(1 << 23) - 1;
}

// The result is in the space that draw() later converts back from: the world, the parent, or the
// node itself, where the emitter is at the origin.
Vec2 ParticleSystem::emitterPlace() const {
    switch (positionType_) {
        case PositionType::Free:
            return nodeToWorldTransform().apply({0, 0});
        case PositionType::Relative:
            return position();
        case PositionType::Grouped:
            break;
    }
    return {};
}

void ParticleSystem::emit() {
    const ParticleDescription& d = description_;
    Particle p;
    p.timeToLive = std::max(0.0f, d.lifespan + d.lifespanVariance * spread());
    // Nothing is born without a lifetime, which keeps the divisions by life below valid. The
    // caller still takes the interval off its debt, so its loop ends.
    if (p.timeToLive <= 0) return;
    p.position = {d.sourcePositionVariance.x * spread(), d.sourcePositionVariance.y * spread()};
    p.birthplace = emitterPlace();

    const Color4F& s = d.startColor;
    const Color4F& sv = d.startColorVariance;
    // The braces matter: they fix the order of the spread() calls from left to right, which a seed
    // needs to give the same particles everywhere.
    p.color = {channel(s.r, sv.r, spread()), channel(s.g, sv.g, spread()), channel(s.b, sv.b, spread()),
               channel(s.a, sv.a, spread())};
    const Color4F& e = d.finishColor;
    const Color4F& ev = d.finishColorVariance;
    const Color4F end{channel(e.r, ev.r, spread()), channel(e.g, ev.g, spread()),
                      channel(e.b, ev.b, spread()), channel(e.a, ev.a, spread())};
    const float life = p.timeToLive;
    // A linear rate that brings each channel to its finish value just as the lifetime runs out;
    // size, rotation and radius work alike.
    p.colorSpeed = {(end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                    (end.a - p.color.a) / life};

    p.size = std::max(0.0f, d.startSize + d.startSizeVariance * spread());
    if (d.finishSize != ParticleDescription::kKeepStartSize) {
        const float endSize = std::max(0.0f, d.finishSize + d.finishSizeVariance * spread());
        p.sizeSpeed = (endSize - p.size) / life;
    }
    p.rotation = d.rotationStart + d.rotationStartVariance * spread();
    p.rotationSpeed = (d.rotationEnd + d.rotationEndVariance * spread() - p.rotation) / life;

    // A gravity emitter uses this as the direction of flight, a radius emitter as the starting
    // place on the circle.
    const float angle = (d.angle + d.angleVariance * spread()) * kRadiansPerDegree;
    if (d.emitter == ParticleDescription::Emitter::Gravity) {
        const float speed = d.speed + d.speedVariance * spread();
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
        p.radialAcceleration = d.radialAcceleration + d.radialAccelerationVariance * spread();
        p.tangentialAcceleration = d.tangentialAcceleration + d.tangentialAccelerationVariance * spread();
    } else {
        p.angle = angle;
        p.radius = d.maxRadius + d.maxRadiusVariance * spread();
        p.radiusSpeed = (d.minRadius + d.minRadiusVariance * spread() - p.radius) / life;
        p.angularSpeed = (d.rotatePerSecond + d.rotatePerSecondVariance * spread()) * kRadiansPerDegree;
    }
    particles_.push_back(p);
}

void ParticleSystem::move(Particle& p, float dt) const {
    if (description_.emitter == ParticleDescription::Emitter::Gravity) {
        // Both accelerations are relative to the birthplace, the origin of p.position. Exactly
        // there no direction exists, so outward stays zero and only gravity acts.
        const float distance = p.position.length();
        const Vec2 outward = distance > 0 ? p.position / distance : Vec2{};
        const Vec2 across{-outward.y, outward.x};
        const Vec2 acceleration =
            outward * p.radialAcceleration + across * p.tangentialAcceleration + description_.gravity;
        p.velocity += acceleration * dt;
        p.position += p.velocity * dt;
    } else {
        p.angle += p.angularSpeed * dt;
        p.radius += p.radiusSpeed * dt;
        // The signs put angle 0 on the left: radius 10 lies at (-10, 0). This also replaces the
        // source offset that emit() stored.
        p.position = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
    }
    p.color = {p.color.r + p.colorSpeed.r * dt, p.color.g + p.colorSpeed.g * dt,
               p.color.b + p.colorSpeed.b * dt, p.color.a + p.colorSpeed.a * dt};
    p.size = std::max(0.0f, p.size + p.sizeSpeed * dt);
    p.rotation += p.rotationSpeed * dt;
}

void ParticleSystem::update(float dt) {
    // Written as a negation so that a NaN is turned away along with zero and negative steps.
    if (!(dt > 0)) return;
    const float rate = description_.emissionRate();
    if (active_ && rate > 0) {
        const float interval = 1 / rate;
        const auto room = [&] { return particleCount() < description_.maxParticles; };
        // Time is owed only while there is room, so a full system does not save up a burst. With
        // 100 particles living 2 seconds the interval is 0.02, and a debt of 0.05 gives two births
        // and leaves 0.01.
        if (room()) emitDebt_ += dt;
        while (room() && emitDebt_ > interval) {
            emit();
            emitDebt_ -= interval;
        }
        elapsed_ += dt;
        // Checked after the births, so the step that passes the duration still emits.
        if (description_.duration != ParticleDescription::kEndless && elapsed_ > description_.duration) {
            stopSystem();
        }
    }
    // Particles born in this step are aged and moved by the whole dt too.
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive > 0) {
            move(p, dt);
            ++i;
        } else {
            // The last particle fills the gap and i stays put, so that one is handled next.
            // Removal is cheap, but the drawing order of the others can change.
            p = particles_.back();
            particles_.pop_back();
        }
    }
}

void ParticleSystem::draw(RenderContext& ctx) {
    if (!ctx.drawing || !ctx.renderer || !picture_ || particles_.empty() || ctx.opacity <= 0) return;
    // Free and relative particles are kept where they were born, so they are drawn back from there.
    Affine fromBirth = Affine::scaling(0, 0);
    // For grouped particles the zero scaling sends every birthplace to the node's origin, even one
    // recorded under another position type.
    if (positionType_ == PositionType::Free) {
        fromBirth = nodeToWorldTransform().inverted();
    } else if (positionType_ == PositionType::Relative) {
        fromBirth = nodeToParentTransform().inverted();
    }

    const Texture& tex = *picture_->texture;
    const auto tw = static_cast<float>(tex.pixelWidth());
    const auto th = static_cast<float>(tex.pixelHeight());
    const Rect& px = picture_->pixels;
    // Pixels to texture coordinates: a frame from 64 to 128 on a texture 256 wide spans 0.25 to
    // 0.5.
    const float u0 = px.minX() / tw;
    const float u1 = px.maxX() / tw;
    const float v0 = px.minY() / th;
    const float v1 = px.maxY() / th;
    const Color4B shown = ctx.displayColor();

    // Clearing keeps the capacity, so the buffers are reused from frame to frame.
    vertices_.clear();
    indices_.clear();
    for (const Particle& p : particles_) {
        // Only the birthplace is converted; p.position is already an offset in node units.
        const Vec2 centre = p.position + fromBirth.apply(p.birthplace);
        const float half = p.size / 2;
        const float turn = -p.rotation * kRadiansPerDegree;  // clockwise
        // Half the width along the turned x axis; up is the same vector a quarter turn further, so
        // the picture is drawn square whatever its frame's proportions.
        const Vec2 across = Vec2{std::cos(turn), std::sin(turn)} * half;
        const Vec2 up{-across.y, across.x};
        const Color4B c{byte(p.color.r, shown.r), byte(p.color.g, shown.g), byte(p.color.b, shown.b),
                        byte(p.color.a, shown.a)};
        const int first = static_cast<int>(vertices_.size());
        // Bottom corners take v1 because texture rows run downwards while y runs up.
        vertices_.push_back({ctx.transform.apply(centre - across - up), {u0, v1}, c});
        vertices_.push_back({ctx.transform.apply(centre + across - up), {u1, v1}, c});
        vertices_.push_back({ctx.transform.apply(centre - across + up), {u0, v0}, c});
        vertices_.push_back({ctx.transform.apply(centre + across + up), {u1, v0}, c});
        // The two triangles share the edge between corners 1 and 2; the second particle gets 4, 5,
        // 6, 6, 5, 7.
        for (int i : {0, 1, 2, 2, 1, 3}) indices_.push_back(first + i);
    }
    ctx.renderer->drawTriangles(&tex, vertices_, indices_, description_.blend);
}

}  // namespace engine
