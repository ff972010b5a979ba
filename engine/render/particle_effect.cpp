/*
 * Turns a preset and a start colour into moving particles, kept in one vector per effect. play()
 * resets the clock, sends out the burst and starts the layers on child objects; onFrame() then
 * emits at the preset's rate, moves the particles and drops the expired ones. Both create
 * particles through emit(), which fixes position, velocity, colour, size and lifetime at birth in
 * world space, so later moves of the object don't touch them. The random numbers come from a
 * generator held by each effect and seeded at its first draw.
 */
#include "engine/render/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace eng {

namespace {

// Must not be 0: random01() reads 0 as "not seeded yet", and a xorshift state of 0 would stay 0.
constexpr uint32_t kSeedWithoutWorld = 0x9e3779b9u | 1u;  // an effect outside any render world

// Tuned for balls of about one unit and a machine of a few.
constexpr ParticlePreset kPresets[] = {
    // Confetti: a fountain of paper bits that flutter down in many colours.
    {.burst = 140,
     .rate = 0,
     .duration = 0.1f,
     .lifetimeMin = 2.5f,
     .lifetimeMax = 4.0f,
     .speedMin = 9,
     .speedMax = 18,
     .direction = {0, 1, 0},
     .spread = 0.35f,
     .spawnRadius = 0.6f,
     .sizeMin = 0.35f,
     .sizeMax = 0.6f,
     .endSize = 1,
     .gravity = 7,
     .drag = 1.4f,
     .spinMax = 400,
     .shape = ParticleShape::Square,
     .rainbow = true,
     .colorJitter = 0},
    // Dust: soft puffs that swell, drift up a little and thin out.
    {.burst = 4,
     .rate = 28,
     .duration = 1,
     .lifetimeMin = 0.6f,
     .lifetimeMax = 1.1f,
     .speedMin = 0.5f,
     .speedMax = 1.6f,
     .direction = {0, 1, 0},
     .spread = 0.8f,
     .spawnRadius = 0.4f,
     .sizeMin = 0.6f,
     .sizeMax = 1.0f,
     .endSize = 2.2f,
     .gravity = -0.3f,
     .drag = 2,
     .spinMax = 40,
     .shape = ParticleShape::SoftDisc,
     .rainbow = false,
     .colorJitter = 0.08f},
    // Explosion: a fast ball of glowing puffs.
    {.burst = 60,
     .rate = 0,
     .duration = 0.1f,
     .lifetimeMin = 0.5f,
     .lifetimeMax = 0.9f,
     .speedMin = 6,
     .speedMax = 14,
     .direction = {0, 1, 0},
     .spread = 1,
     .spawnRadius = 0.3f,
     .sizeMin = 0.8f,
     .sizeMax = 1.6f,
     .endSize = 2,
     .gravity = 2,
     .drag = 3,
     .spinMax = 90,
     .shape = ParticleShape::SoftDisc,
     .rainbow = false,
     .colorJitter = 0.25f},
    // Ball swallowed: a small upward pop.
    {.burst = 14,
     .rate = 0,
     .duration = 0.1f,
     .lifetimeMin = 0.35f,
     .lifetimeMax = 0.6f,
     .speedMin = 2,
     .speedMax = 5,
     .direction = {0, 1, 0},
     .spread = 0.6f,
     .spawnRadius = 0.2f,
     .sizeMin = 0.25f,
     .sizeMax = 0.45f,
     .endSize = 0.2f,
     .gravity = 8,
     .drag = 1,
     .spinMax = 0,
     .shape = ParticleShape::SoftDisc,
     .rainbow = false,
     .colorJitter = 0.1f},
    // Sparkle: glinting stars around the effect.
    {.burst = 24,
     .rate = 12,
     .duration = 0.6f,
     .lifetimeMin = 0.5f,
     .lifetimeMax = 1.0f,
     .speedMin = 0.5f,
     .speedMax = 2.5f,
     .direction = {0, 1, 0},
     .spread = 1,
     .spawnRadius = 1.0f,
     .sizeMin = 0.3f,
     .sizeMax = 0.7f,
     .endSize = 0,
     .gravity = -0.5f,
     .drag = 1,
     .spinMax = 180,
     .shape = ParticleShape::Star,
     .rainbow = false,
     .colorJitter = 0.1f},
    // Smoke: dark puffs that billow up slowly and spread.
    {.burst = 26,
     .rate = 10,
     .duration = 0.5f,
     .lifetimeMin = 1.2f,
     .lifetimeMax = 2.0f,
     .speedMin = 1.5f,
     .speedMax = 4,
     .direction = {0, 1, 0},
     .spread = 0.7f,
     .spawnRadius = 0.8f,
     .sizeMin = 1.2f,
     .sizeMax = 2.0f,
     .endSize = 2.8f,
     .gravity = -1.2f,
     .drag = 1.5f,
     .spinMax = 30,
     .shape = ParticleShape::SoftDisc,
     .rainbow = false,
     .colorJitter = 0.15f},
    // Debris: chunks thrown out in an arc, tumbling as they fall.
    {.burst = 30,
     .rate = 0,
     .duration = 0.1f,
     .lifetimeMin = 0.9f,
     .lifetimeMax = 1.5f,
     .speedMin = 8,
     .speedMax = 16,
     .direction = {0, 1, 0},
     .spread = 0.55f,
     .spawnRadius = 0.4f,
     .sizeMin = 0.25f,
     .sizeMax = 0.5f,
     .endSize = 0.8f,
     .gravity = 22,
     .drag = 0.4f,
     .spinMax = 600,
     .shape = ParticleShape::Square,
     .rainbow = false,
     .colorJitter = 0.3f},
    // Flame: small bright tongues licking upwards, shrinking as they rise.
    {.burst = 3,
     .rate = 22,
     .duration = 1,
     .lifetimeMin = 0.3f,
     .lifetimeMax = 0.55f,
     .speedMin = 1.5f,
     .speedMax = 3,
     .direction = {0, 1, 0},
     .spread = 0.15f,
     .spawnRadius = 0.3f,
     .sizeMin = 0.5f,
     .sizeMax = 0.8f,
     .endSize = 0.2f,
     .gravity = -2,
     .drag = 1,
     .spinMax = 60,
     .shape = ParticleShape::SoftDisc,
     .rainbow = false,
     .colorJitter = 0.2f},
};

float maxComponent(Vec3 v) {
    // Absolute values keep the result positive for mirrored objects: a scale of (-2, 1, 1) gives
    // 2.
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

}  // namespace

// The table's rows stand in the order of the Preset enum, so a new preset needs an entry at the
// same place in both.
const ParticlePreset& ParticleEffect::presetFor(Preset preset) {
    // fields() casts any int to Preset. A negative one becomes a huge size_t here, so the one
    // upper test catches both ends and falls back to row 0.
    const auto index = static_cast<size_t>(preset);
    return kPresets[index < std::size(kPresets) ? index : 0];
}

// Effects draw from their own numbers so that particles never shift the game's random sequence.
float ParticleEffect::random01() {
    // Seeded at the first draw and then kept, so a replayed effect goes on in its sequence instead
    // of repeating it.
    if (rng_ == 0) {
        RenderWorld* world = RenderWorld::of(*this);
        rng_ = world ? world->nextParticleSeed() : kSeedWithoutWorld;
    }
    // One xorshift32 step. It maps nonzero states to nonzero states, so the seeding above isn't
    // triggered again.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // 24 bits fit a float exactly, so the result runs from 0 up to but not including 1; converting
    // all 32 bits could round up to 1.
    return static_cast<float>(rng_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleEffect::onEnable() {
    RenderWorld::join(*this);
    if (playOnAwake) play();
}

void ParticleEffect::play() {
    playing_ = true;
    playTime_ = 0;
    emitDebt_ = 0;
    emit(presetFor(preset).burst);
    // Visits direct children only; each layer's own play() carries on to the level below it.
    for (Transform* child : transform().children()) {
        if (!child->gameObject().activeSelf()) continue;
        if (auto* layer = child->gameObject().getComponent<ParticleEffect>()) layer->play();
    }
}

void ParticleEffect::emit(int count) {
    const ParticlePreset& p = presetFor(preset);
    const Mat4 world = transform().drawMatrix();
    const Vec3 origin(world[3]);
    // One factor for all axes keeps particles undistorted under uneven scale: (1, 3, 1) counts as
    // 3.
    const float scale = maxComponent(transform().lossyScale());
    // The 0 as fourth component leaves the translation out, so the direction only turns with the
    // object; normalizing removes the matrix's scale, which is applied to the speed further down.
    const Vec3 mainDirection = glm::normalize(Vec3(world * Vec4(p.direction, 0)));
    for (int i = 0; i < count; ++i) {
        // A random direction blended towards the main one by the spread.
        const float z = random01() * 2 - 1;
        // A uniform height z with a uniform angle spreads points evenly over the unit sphere; a
        // uniform latitude would crowd them at the poles.
        const float a = random01() * 6.2831853f;
        const float r = std::sqrt(std::max(0.0f, 1 - z * z));
        const Vec3 any(r * std::cos(a), z, r * std::sin(a));
        Vec3 direction = glm::mix(mainDirection, any, p.spread);
        // At a spread of 0.5 a random direction opposite to the main one cancels it out, and
        // normalizing that near-zero vector would give garbage.
        direction = glm::length(direction) > 1e-4f ? glm::normalize(direction) : mainDirection;

        Color color = startColor;
        if (p.rainbow) {
            color = hsvToRgb(random01(), 0.65f, 1.0f, startColor.a);
        } else if (p.colorJitter > 0) {
            // A jitter of 0.25 gives a factor from 0.75 to 1.25, shared by the three channels.
            // They are capped at 1, so white can only get darker.
            const float k = 1 + (random01() * 2 - 1) * p.colorJitter;
            color = {std::min(color.r * k, 1.0f), std::min(color.g * k, 1.0f),
                     std::min(color.b * k, 1.0f), color.a};
        }
        Particle particle;
        // The offset reuses `any`, so a particle starts on the side its spread pulls it towards.
        // The plain random factor packs starts more densely near the centre.
        particle.position = origin + any * (p.spawnRadius * scale * random01());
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
    const ParticlePreset& p = presetFor(preset);

    if (playing_) {
        if (p.rate > 0) {
            emitDebt_ += p.rate * dt;
            // Carries the fraction over between frames: at rate 28 and 1/60 s the debt grows 0.47,
            // 0.93, 1.4, so the third frame emits one particle and keeps 0.4.
            const int due = static_cast<int>(emitDebt_);
            emitDebt_ -= static_cast<float>(due);
            emit(due);
        }
        playTime_ += dt;
        // Only emission ends here; the loop below goes on moving the particles already out.
        if (!looping && playTime_ >= p.duration) playing_ = false;
    }

    // Without the floor of 0 a long frame would reverse the velocity: drag 3 over 0.5 s gives
    // -0.5.
    const float keep = std::max(0.0f, 1 - p.drag * dt);
    for (Particle& particle : particles_) {
        particle.age += dt;
        particle.velocity.y -= p.gravity * dt;
        particle.velocity *= keep;
        particle.position += particle.velocity * dt;
        particle.rotation += particle.spin * dt;
    }
    // Runs after ageing, so no particle that has reached its lifetime is left once the frame's
    // update is done.
    std::erase_if(particles_, [](const Particle& q) { return q.age >= q.lifetime; });
}

}  // namespace eng
