/*
 * Simulates particles on the CPU. play() emits a burst and starts the clock; onFrame() then turns
 * the preset's rate into further calls of emit(), moves the particles and drops those past their
 * lifetime. Both paths call follow() before adding particles, so that earlier ones catch up with
 * the effect and new ones are not shifted by a move made before their birth.
 */
#include "engine/render/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace eng {

namespace {

// The low bit is set so that the seed cannot be zero, which random01() reads as not seeded.
constexpr uint32_t kSeedWithoutWorld = 0x9e3779b9u | 1u;  // an effect outside any render world
// play() recognises it by its address, so tuning() has to return this very object.
constexpr ParticlePreset kNothing{};                      // no particles, stops at once

// The largest axis without its sign, so a mirrored scale of (1, -3, 2) counts as 3.
float maxComponent(Vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

}  // namespace

const ParticlePreset& ParticleEffect::tuning() const {
    const RenderWorld* world = RenderWorld::of(*this);
    if (!world || preset < 0 || static_cast<size_t>(preset) >= world->particlePresets.size())
        return kNothing;
    return world->particlePresets[static_cast<size_t>(preset)];
}

// Effects draw from their own numbers so that particles never shift the game's random sequence.
float ParticleEffect::random01() {
    // The shifts below never turn a nonzero state into zero, so zero is free to mean unseeded.
    if (rng_ == 0) {
        RenderWorld* world = RenderWorld::of(*this);
        rng_ = world ? world->nextParticleSeed() : kSeedWithoutWorld;
    }
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result can be 0 but never reaches 1.
    return static_cast<float>(rng_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleEffect::onEnable() {
    RenderWorld::join(*this);
    if (playOnAwake) play();
}

void ParticleEffect::play() {
    const ParticlePreset& p = tuning();
    if (&p == &kNothing) {
        log::error("particle effect '" + gameObject().name() + "' plays preset " +
                   std::to_string(preset) + ", which its render world does not have");
    }
    playing_ = true;
    playTime_ = 0;
    emitDebt_ = 0;
    emit(p.burst);
    // Each layer's play() goes on to its own children, so a child without an effect ends the
    // descent.
    for (Transform* child : transform().children()) {
        if (!child->gameObject().activeSelf()) continue;
        if (auto* layer = child->gameObject().getComponent<ParticleEffect>()) layer->play();
    }
}

void ParticleEffect::follow(Vec3 origin) {
    if (tuning().followsEffect) {
        const Vec3 moved = origin - lastOrigin_;
        for (Particle& particle : particles_) particle.position += moved;
    }
    // Stored even when the particles do not follow, so a later switch to a following preset causes
    // no jump.
    lastOrigin_ = origin;
}

void ParticleEffect::emit(int count) {
    const ParticlePreset& p = tuning();
    const Mat4 world = transform().drawMatrix();
    const Vec3 origin(world[3]);
    follow(origin);
    const float scale = maxComponent(transform().lossyScale());
    const Vec3 mainDirection = glm::normalize(Vec3(world * Vec4(p.direction, 0)));
    const Vec3 across = glm::normalize(Vec3(world[0])), along = glm::normalize(Vec3(world[2]));
    for (int i = 0; i < count; ++i) {
        // A random direction blended towards the main one by the spread.
        const float z = random01() * 2 - 1;
        const float a = random01() * 6.2831853f;
        const float r = std::sqrt(std::max(0.0f, 1 - z * z));
        const Vec3 any(r * std::cos(a), z, r * std::sin(a));
        Vec3 direction = glm::mix(mainDirection, any, p.spread);
        // Opposite directions at a spread of 0.5 cancel to zero, which cannot be normalised.
        direction = glm::length(direction) > 1e-4f ? glm::normalize(direction) : mainDirection;

        Color color = startColor;
        if (p.rainbow) {
            color = hsvToRgb(random01(), 0.65f, 1.0f, startColor.a);
        } else if (p.colorJitter > 0) {
            const float k = 1 + (random01() * 2 - 1) * p.colorJitter;
            color = {std::min(color.r * k, 1.0f), std::min(color.g * k, 1.0f),
                     std::min(color.b * k, 1.0f), color.a};
        }
        Vec3 start = origin;
        if (p.ringRadius > 0) {
            const float around = random01() * 6.2831853f;
            start +=
                (across * std::cos(around) + along * std::sin(around)) * (p.ringRadius * scale);
        }
        Particle particle;
        particle.position = start + any * (p.spawnRadius * scale * random01());
        particle.velocity =
            direction * (p.speedMin + (p.speedMax - p.speedMin) * random01()) * scale;
        particle.color = color;
        particle.size = (p.sizeMin + (p.sizeMax - p.sizeMin) * random01()) * scale;
        particle.age = 0;
        particle.lifetime = p.lifetimeMin + (p.lifetimeMax - p.lifetimeMin) * random01();
        particle.rotation = random01() * 360;
        particle.spin = (random01() * 2 - 1) * p.spinMax;
        particles_.push_back(particle);
    }
}

void ParticleEffect::onFrame() {
    const float dt = scene().engine().time().deltaTime;
    const ParticlePreset& p = tuning();
    const Vec3 origin(transform().drawMatrix()[3]);
    follow(origin);

    if (playing_) {
        if (p.rate > 0) {
            // The fraction is carried over: at 25 per second and frames of 0.016 s the debt runs
            // 0.4, 0.8, 1.2, and the third frame emits one particle.
            emitDebt_ += p.rate * dt;
            const int due = static_cast<int>(emitDebt_);
            emitDebt_ -= static_cast<float>(due);
            emit(due);
        }
        playTime_ += dt;
        if (!looping && playTime_ >= p.duration) playing_ = false;
    }

    // Clamped so that a long frame stops a particle instead of reversing it: drag 2 over 0.6 s
    // would give -0.2.
    const float keep = std::max(0.0f, 1 - p.drag * dt);
    const float inward = p.inwardSpeed * maxComponent(transform().lossyScale()) * dt;
    for (Particle& particle : particles_) {
        particle.age += dt;
        // Gravity is taken as it stands, while emit() has multiplied the launch speed by the
        // effect's scale.
        particle.velocity.y -= p.gravity * dt;
        particle.velocity *= keep;
        particle.position += particle.velocity * dt;
        particle.rotation += particle.spin * dt;
        if (inward > 0) {
            // Within one step the particle is put on the centre, which also avoids dividing by a
            // zero distance.
            const Vec3 toCentre = origin - particle.position;
            const float distance = glm::length(toCentre);
            particle.position =
                distance <= inward ? origin : particle.position + toCentre * (inward / distance);
        }
    }
    std::erase_if(particles_, [](const Particle& q) { return q.age >= q.lifetime; });
}

}  // namespace eng
