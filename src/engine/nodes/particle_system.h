#pragma once
// A particle effect: many small tinted pictures born at the node, moving, changing and dying by a
// description, all drawn together in one call.
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/nodes/particle_description.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

class ParticleSystem : public Node {
  public:
    /// Where living particles are, once born.
    enum class PositionType {
        Free,      ///< stay where they were born in the world when the node moves
        Relative,  ///< move with the node's parent, not with the node
        Grouped,   ///< move with the node
    };

    struct Particle {
        Vec2 position;    ///< from where it was born, in node units
        Vec2 birthplace;  ///< the emitter's place at birth: in the world (free) or its parent (relative)
        Vec2 velocity;
        float radialAcceleration = 0, tangentialAcceleration = 0;
        float angle = 0, angularSpeed = 0, radius = 0, radiusSpeed = 0;  ///< radius emitters, radians
        Color4F color, colorSpeed;
        float size = 0, sizeSpeed = 0;
        float rotation = 0, rotationSpeed = 0;
        float timeToLive = 0;
    };

    /// From a particle file found through the app's files; a file that cannot be read or understood
    /// gives a system that never emits.
    explicit ParticleSystem(const std::string& file);
    explicit ParticleSystem(ParticleDescription description);

    static std::shared_ptr<ParticleSystem> create(const std::string& file) {
        return make<ParticleSystem>(file);
    }

    const ParticleDescription& description() const { return description_; }
    /// Kills every particle and starts emitting anew.
    void resetSystem();
    /// Stops emitting; living particles live out their lives.
    void stopSystem();
    /// Emitting (or due to emit) still.
    bool isActive() const { return active_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    void setStartColor(Color4F c) { description_.startColor = c; }
    void setEndColor(Color4F c) { description_.finishColor = c; }
    /// Draws the particles with this picture (a sheet frame or a file) from now on; a name that is not
    /// found keeps the picture it had.
    void setTexture(const std::string& picture);
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType positionType() const { return positionType_; }
    /// Makes the particles the same on every run.
    void setSeed(uint32_t seed) { random_.seed(seed); }

    /// Advances the effect by dt seconds; the node's own frame timer calls it.
    void update(float dt);
    void draw(RenderContext& ctx) override;

  private:
    void emit();
    void move(Particle& p, float dt) const;
    Vec2 emitterPlace() const;
    float spread();  ///< uniform in -1..1

    ParticleDescription description_;
    std::optional<SpriteFrame> picture_;
    std::vector<Particle> particles_;
    std::mt19937 random_;
    PositionType positionType_ = PositionType::Free;
    bool active_ = false;
    float elapsed_ = 0;
    float emitDebt_ = 0;  ///< seconds of emission not yet turned into particles
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

using ParticleSystemPtr = std::shared_ptr<ParticleSystem>;

}  // namespace engine
