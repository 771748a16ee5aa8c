/*
 * Runs a particle emitter and the scene node that owns it. ParticleSystem holds the settings from
 * a particle file, a fixed array of particles with count_ live ones packed at the front, the
 * emitter's current and previous positions, and an age that also stands for the endless and
 * stopped states. FireAt starts it, Update ages, moves, removes and emits particles, MoveTo shifts
 * the emitter, and Render draws each particle with the sprite. ParticleSystemNode loads all this
 * from its descriptor, fires after an optional pause, and can stay alive until its last particle
 * dies.
 */
#include "engine/p_particle_node.h"

#include <cmath>

#include "engine/p_core.h"
#include "engine/p_node_pool.h"
#include "engine/p_random_stream.h"

namespace p_engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr size_t kTriangleRecord = 28;
constexpr size_t kPointRecord = 8;

// Channel byte of a drawn colour: values outside 0..1 (and NaN from a bad
// file) would spill into the next channel or overflow the cast.
uint32_t ChannelByte(float v) {
    // The negated test also sends NaN to 0, since every comparison with NaN is false.
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<uint32_t>(255.0f * v);
}

hgeVector PointAt(const std::vector<uint8_t>& data, size_t index) {
    // Each point is 8 bytes, two floats; callers pass an index below size / 8, so both reads stay
    // in range.
    const uint8_t* p = data.data() + index * kPointRecord;
    return hgeVector(ReadFloatLE(p), ReadFloatLE(p + 4));
}

}  // namespace

// ---- ParticleSystem ----

void ParticleSystem::SetFileData(const ParticleFileData& data) {
    settings_ = data.settings;
    shapeData_ = data.shapeData;
}

void ParticleSystem::FireAt(float x, float y) {
    previousLocation_ = location_ = hgeVector(x, y);
    // An endless lifetime keeps the endless age; any other lifetime starts the age at 0 for Update
    // to count up.
    age_ = settings_.lifetime == kEndless ? kEndless : 0.0f;
}

void ParticleSystem::Stop(bool killParticles) {
    age_ = kStopped;
    if (killParticles) count_ = 0;
}

void ParticleSystem::MoveTo(float x, float y, bool moveParticles) {
    if (moveParticles) {
        const hgeVector shift(x - location_.x, y - location_.y);
        for (int i = 0; i < count_; ++i) particles_[static_cast<size_t>(i)].position += shift;
        previousLocation_ += shift;
    } else if (age_ == kStopped) {
        previousLocation_ = hgeVector(x, y);
    } else {
        // Otherwise the previous point is the old location, and Emit spreads new particles along
        // the segment just travelled.
        previousLocation_ = location_;
    }
    location_ = hgeVector(x, y);
}

hgeVector ParticleSystem::ShapeOffset() const {
    const float w = settings_.shapeW;
    const float h = settings_.shapeH;
    switch (settings_.shape) {
        case kShapeRect:
            return hgeVector(EffectRandomFloat(-w, w), EffectRandomFloat(-h, h));
        case kShapeEllipse: {
            const float x = EffectRandomFloat(-w, w);
            // The half-height at x follows the ellipse equation: with w 10 and x 6, k is 0.64 and
            // y lies within plus or minus 0.8 h.
            float k = 1.0f - x * x / (w * w);
            if (!(k > 0.0f)) k = 0.0f;  // also a zero width (0/0): a flat ellipse
            const float s = std::sqrt(k) * h;
            return hgeVector(x, EffectRandomFloat(-s, s));
        }
        case kShapeRectOutline:
            switch (EffectRandomBetween(0, 3)) {
                case 0:
                    return hgeVector(-w, EffectRandomFloat(-h, h));
                case 1:
                    return hgeVector(EffectRandomFloat(-w, w), -h);
                case 2:
                    return hgeVector(EffectRandomFloat(-w, w), h);
                default:
                    return hgeVector(w, EffectRandomFloat(-h, h));
            }
        case kShapeEllipseOutline: {
            const float a = EffectRandomFloat(0.0f, 2.0f * kPi);
            return hgeVector(std::cos(a) * w, std::sin(a) * h);
        }
        case kShapeTriangles: {
            const size_t count = shapeData_.size() / kTriangleRecord;
            if (count == 0) return hgeVector();
            auto weight = [&](size_t k) { return ReadFloatLE(shapeData_.data() + k * kTriangleRecord); };
            // The first record's weight is the bound for r. Example: weights 10, 3, 4, 5 and r 5:
            // the sum reaches 3, then 7, so k stops at 1 and record 1's triangle is used.
            const float r = EffectRandomFloat(0.0f, weight(0));
            // Weights of the records after the first add up until they reach
            // r; data whose weights fall short end at the last record rather
            // than run past it.
            size_t k = 0;
            float sum = 0.0f;
            while (k + 1 < count) {
                sum += weight(k + 1);
                if (sum >= r) break;
                ++k;
            }
            const uint8_t* t = shapeData_.data() + k * kTriangleRecord + 4;
            const hgeVector a(ReadFloatLE(t), ReadFloatLE(t + 4));
            const hgeVector b(ReadFloatLE(t + 8), ReadFloatLE(t + 12));
            const hgeVector c(ReadFloatLE(t + 16), ReadFloatLE(t + 20));
            float u = EffectRandomFloat(0.0f, 1.0f);
            float v = EffectRandomFloat(0.0f, 1.0f);
            // A pair past the diagonal is mirrored back, keeping the point inside the triangle and
            // evenly spread over it.
            if (u + v > 1.0f) {
                u = 1.0f - u;
                v = 1.0f - v;
            }
            return a + (b - a) * u + (c - a) * v;
        }
        case kShapePolyline: {
            const size_t count = shapeData_.size() / kPointRecord;
            if (count < 2) return hgeVector();
            const size_t k = EffectRandomBelow(static_cast<uint32_t>(count));
            const float t = EffectRandomFloat(0.0f, 1.0f);
            // Wrapping k + 1 to 0 joins the last point to the first, closing the line; t near 1
            // gives a point near point k.
            return PointAt(shapeData_, k) * t + PointAt(shapeData_, (k + 1) % count) * (1.0f - t);
        }
        case kShapePoints: {
            const size_t count = shapeData_.size() / kPointRecord;
            if (count == 0) return hgeVector();
            return PointAt(shapeData_, EffectRandomBelow(static_cast<uint32_t>(count)));
        }
        default:
            return hgeVector();
    }
}

void ParticleSystem::Emit() {
    const ParticleSettings& s = settings_;
    // Writes slot count_, so callers must keep count_ below kMaxParticles; Update checks this
    // before each call.
    Particle& p = particles_[static_cast<size_t>(count_)];
    p.age = 0.0f;
    p.life = EffectRandomFloat(s.lifeMin, s.lifeMax);

    // A random point between the previous and the current emitter positions, so a fast-moving
    // emitter leaves an even trail.
    p.position = previousLocation_ + (location_ - previousLocation_) * EffectRandomFloat(0.0f, 1.0f);
    hgeVector o = ShapeOffset();
    o.x *= emitter_.hscale;
    o.y *= emitter_.vscale;
    o.Rotate(emitter_.angle);
    p.position += o;

    // Direction 0 points up the screen: subtracting pi / 2 turns it into a screen angle, and the
    // spread is centred on it.
    float a = s.direction - kPi / 2 + EffectRandomFloat(0.0f, s.spread) - s.spread * 0.5f;
    // Relative particles are aimed against the emitter's motion: previous minus current location
    // points back the way it came.
    if (s.relative) a = (previousLocation_ - location_).Angle() + a + kPi / 2;
    a += emitter_.angle;
    p.velocity = hgeVector(std::cos(a), std::sin(a)) * EffectRandomFloat(s.speedMin, s.speedMax);

    p.gravity = EffectRandomFloat(s.gravityMin, s.gravityMax);
    p.radialAccel = EffectRandomFloat(s.radialMin, s.radialMax);
    p.tangentialAccel = EffectRandomFloat(s.tangentialMin, s.tangentialMax);

    // sizeVar blends from start toward end: with start 2, end 10 and var 0.5 the first size lies
    // in 2..6, and sizeDelta brings it to 10 at the end of the particle's life.
    p.size = EffectRandomFloat(s.sizeStart, s.sizeStart + (s.sizeEnd - s.sizeStart) * s.sizeVar);
    p.sizeDelta = (s.sizeEnd - p.size) / p.life;
    p.spin = EffectRandomFloat(s.spinStart, s.spinStart + (s.spinEnd - s.spinStart) * s.spinVar);
    p.spinDelta = (s.spinEnd - p.spin) / p.life;

    for (int c = 0; c < 4; ++c) {
        const float var = c < 3 ? s.colorVar : s.alphaVar;
        p.color[c] = EffectRandomFloat(s.colorStart[c], s.colorStart[c] + (s.colorEnd[c] - s.colorStart[c]) * var);
        p.colorDelta[c] = (s.colorEnd[c] - p.color[c]) / p.life;
    }
    ++count_;
}

void ParticleSystem::Update(float dt) {
    const ParticleSettings& s = settings_;
    // Only a non-negative age counts up; once it reaches the lifetime the emitter stops, while its
    // particles live on.
    if (age_ >= 0.0f) {
        age_ += dt;
        if (age_ >= s.lifetime) age_ = kStopped;
    }

    for (int i = 0; i < count_;) {
        Particle& p = particles_[static_cast<size_t>(i)];
        p.age += dt;
        if (p.age >= p.life) {
            // A dead particle is overwritten by the last live one and count_ drops, so live
            // particles stay packed at the front; their order is not kept.
            p = particles_[static_cast<size_t>(count_ - 1)];
            --count_;
            continue;  // the moved particle is updated in this same pass
        }

        const hgeVector d = p.position - location_;
        // n is the unit vector from the emitter to the particle: radial acceleration pushes along
        // it, tangential at right angles to it.
        const hgeVector n = d * InvSqrt(d.Dot(d));
        const hgeVector accel = n * p.radialAccel + hgeVector(-n.y, n.x) * p.tangentialAccel;
        p.velocity += accel * dt;

        switch (s.gravityMode) {
            case kGravityDirectional:
                p.velocity += hgeVector(std::cos(s.gravityAngle), std::sin(s.gravityAngle)) * p.gravity * dt;
                break;
            case kGravityInverseSquare: {
                const hgeVector e = location_ + hgeVector(s.attractorX, s.attractorY) - p.position;
                float dist = e.Length();
                // The distance is clamped at 30 so the pull stays bounded near the attractor; e
                // over dist cubed makes it fall with the square of the distance.
                if (!(dist > 30.0f)) dist = 30.0f;
                p.velocity += e * (p.gravity * 10000.0f / (dist * dist * dist)) * dt;
                break;
            }
            case kGravityConstant: {
                const hgeVector e = location_ + hgeVector(s.attractorX, s.attractorY) - p.position;
                float dist = e.Length();
                if (!(dist > 1.0f)) dist = 1.0f;
                // e / dist is a unit vector, so the pull has strength gravity at any distance of
                // at least 1.
                p.velocity += e * (p.gravity / dist) * dt;
                break;
            }
            default:
                break;
        }

        p.position += p.velocity * dt;
        p.spin += p.spinDelta * dt;
        p.size += p.sizeDelta * dt;
        for (int c = 0; c < 4; ++c) p.color[c] += p.colorDelta[c] * dt;
        ++i;
    }

    if (age_ != kStopped) {
        // The fraction left over carries into the next frame: 50 a second at dt 0.033 with
        // remainder 0.5 gives 2.15, so 2 are made and 0.15 is kept.
        const float needed = static_cast<float>(s.emission) * dt + remainder_;
        // Kept in floats: a file's emission times a long frame may not fit an int.
        const float whole = std::trunc(needed);
        remainder_ = needed - whole;
        for (float made = 0.0f; made < whole && count_ < kMaxParticles; made += 1.0f) Emit();
    }
    previousLocation_ = location_;
}

void ParticleSystem::Render() {
    if (!sprite_) return;
    const uint32_t kept = sprite_->GetColor(0);
    const float scale = emitter_.hscale;
    for (int i = 0; i < count_; ++i) {
        const Particle& p = particles_[static_cast<size_t>(i)];
        const uint32_t argb = ChannelByte(p.color[3] * emitter_.a) << 24 | ChannelByte(p.color[0] * emitter_.r) << 16 |
                              ChannelByte(p.color[1] * emitter_.g) << 8 | ChannelByte(p.color[2] * emitter_.b);
        sprite_->SetColor(argb, -1);
        // The angle grows with spin times age; only hscale sets the drawn size.
        sprite_->RenderEx(p.position.x, p.position.y, p.spin * p.age + emitter_.angle, p.size * scale);
    }
    sprite_->SetColor(kept, -1);
}

// ---- ParticleSystemNode ----

NodePtr ParticleSystemNode::Clone() const { return MakePooled<ParticleSystemNode>(*this); }

void ParticleSystemNode::Load(const Lua::StackValue& descriptor) {
    SpritePtr sprite = p_engine::GetSprite(descriptor.GetField("image").ToString());
    ParticleFileData data;
    // When the file fails to load, the system keeps the settings it had.
    if (LoadParticleFile(descriptor.GetField("ps_file").ToString(), &data)) system_.SetFileData(data);
    moveParticles_ = descriptor.GetField("move_particles").ToBool();
    dieWithPsStop_ = descriptor.GetField("die_with_ps_stop").ToBool();
    liveUntilAllParticlesDie_ = descriptor.GetField("live_until_all_particles_die").ToBool();
    emiterAffectedNdata_ = descriptor.GetField("emiter_affected_ndata").ToBool();
    pause_ = static_cast<float>(descriptor.GetField("pause_before_fire").ToNumber());
    // The blend mode comes from the particle file's settings.
    sprite->SetBlendMode(system_.GetSettings().blendMode);
    system_.SetSprite(sprite);
}

void ParticleSystemNode::Die() {
    if (liveUntilAllParticlesDie_) {
        dieWithPsStop_ = true;
        system_.Stop(false);
        // A dying node never fires again, even if its pause had not run out.
        pause_ = -1.0f;
    } else {
        Node::Die();
    }
}

void ParticleSystemNode::OnUpdate() {
    if (emiterAffectedNdata_) system_.SetEmitterData(GetWorldData());
    const float dt = GetFrameDelta();
    system_.Update(dt);
    // A pause above 0 counts down and is clamped to exactly 0, the value OnRender fires on; -1
    // means already fired or never to fire.
    if (pause_ > 0.0f) {
        pause_ -= dt;
        if (pause_ < 0.0f) pause_ = 0.0f;
    }
    // The node dies on its own only after its pause is used up, the emitter has stopped and no
    // particle is left.
    if (dieWithPsStop_ && pause_ < 0.0f && system_.GetAge() == ParticleSystem::kStopped && system_.GetCount() == 0)
        Node::Die();
}

void ParticleSystemNode::OnRender() {
    const NodeData& w = GetWorldData();
    // Fires once, on the first render after the pause runs out, then marks the pause as used.
    if (pause_ == 0.0f) {
        system_.FireAt(w.x, w.y);
        pause_ = -1.0f;
    }
    system_.MoveTo(w.x, w.y, moveParticles_);
    system_.Render();
}

void ParticleSystemNode::Fire() {
    UpdateTransform(false);
    const NodeData& w = GetWorldData();
    system_.FireAt(w.x, w.y);
}

void ParticleSystemNode::Stop(bool killParticles) {
    system_.Stop(killParticles);
    // Also cancels a pending pause, so OnRender does not fire a stopped node later.
    pause_ = -1.0f;
}

NodePtr CreateParticleSystemNode() { return MakePooled<ParticleSystemNode>(); }

}  // namespace p_engine
