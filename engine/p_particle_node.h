// Particle system node: a node that owns an emitter of up to 500 small
// sprites (sparks, dust, smoke, glitter) and moves, spins, scales and fades
// each of them over its life. The look comes from a particle file.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/p_node.h"
#include "engine/p_particle_file.h"
#include "engine/p_sprite.h"
#include "engine/p_vector.h"

namespace p_engine {

struct Particle {
    hgeVector position;
    hgeVector velocity;
    float gravity = 0;
    float radialAccel = 0;
    float tangentialAccel = 0;
    float spin = 0, spinDelta = 0;
    float size = 0, sizeDelta = 0;
    float color[4] = {0, 0, 0, 0};       // red, green, blue, alpha
    float colorDelta[4] = {0, 0, 0, 0};
    float age = 0, life = 0;
};

// Held by value: the particles are a fixed array, so nothing is allocated
// while the system runs; a dying particle takes the last one's place.
class ParticleSystem {
public:
    static constexpr int kMaxParticles = 500;
    static constexpr float kStopped = -2.0f;
    static constexpr float kEndless = -1.0f;

    void SetFileData(const ParticleFileData& data);
    const ParticleSettings& GetSettings() const { return settings_; }
    const std::vector<uint8_t>& GetShapeData() const { return shapeData_; }

    void SetSprite(const SpritePtr& sprite) { sprite_ = sprite; }
    const SpritePtr& GetSprite() const { return sprite_; }

    // Starts emitting at (x, y); the live particles stay.
    void FireAt(float x, float y);
    // Ends emission; with kill the particles go as well.
    void Stop(bool killParticles);
    // New particles of the next update are spread along the way from the
    // old place; with moveParticles the live ones move along.
    void MoveTo(float x, float y, bool moveParticles);
    void Update(float dt);
    void Render();
    // Angle, scales and colour of the emitter apply to new particles and drawing.
    void SetEmitterData(const NodeData& data) { emitter_ = data; }

    // kStopped, kEndless or the seconds since firing.
    float GetAge() const { return age_; }
    int GetCount() const { return count_; }
    const Particle& GetParticle(int i) const { return particles_[static_cast<size_t>(i)]; }
    hgeVector GetLocation() const { return location_; }
    hgeVector GetPreviousLocation() const { return previousLocation_; }
    const NodeData& GetEmitterData() const { return emitter_; }

    // A new particle's offset from the emitter by the emitter's shape,
    // before the emitter's scale and angle.
    hgeVector ShapeOffset() const;

private:
    void Emit();

    ParticleSettings settings_;
    std::vector<uint8_t> shapeData_;
    SpritePtr sprite_;
    float age_ = kStopped;
    float remainder_ = 0;
    hgeVector previousLocation_, location_;
    int count_ = 0;
    std::array<Particle, kMaxParticles> particles_;
    NodeData emitter_;
};

class ParticleSystemNode : public Node {
public:
    NodePtr Clone() const override;
    // Keys `image`, `ps_file`, `move_particles`, `die_with_ps_stop`,
    // `live_until_all_particles_die`, `emiter_affected_ndata`, `pause_before_fire`.
    void Load(const Lua::StackValue& descriptor) override;
    // With live_until_all_particles_die: emission ends and the node lives
    // until its last particle is gone; otherwise it dies at once.
    void Die() override;
    void OnUpdate() override;
    void OnRender() override;

    // Fires at the node's world position now; the pause stays as it is.
    void Fire();
    void Stop(bool killParticles);

    ParticleSystem& GetSystem() { return system_; }
    const ParticleSystem& GetSystem() const { return system_; }
    // Seconds still to wait; 0 fires at the next drawing, -1 once fired.
    float GetPause() const { return pause_; }

private:
    ParticleSystem system_;
    bool moveParticles_ = false;
    bool dieWithPsStop_ = false;
    bool liveUntilAllParticlesDie_ = false;
    bool emiterAffectedNdata_ = false;
    float pause_ = 0;
};

NodePtr CreateParticleSystemNode();

}  // namespace p_engine
