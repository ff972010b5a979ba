#pragma once

#include <span>

#include "engine/render/particle_preset.h"

namespace ruzar {

// The game's particle effects, numbered as their tuning stands in particlePresets(). The
// numbers are what an effect's `preset` holds and the scene dump shows.
enum class Effect {
    Confetti = 0,
    Dust,
    Explosion,
    BallSwallowed,
    Sparkle,
    Smoke,
    Debris,
    Flame,
    Suction
};

// The tuning of every effect, for balls of about one unit and a machine of a few; a render
// world takes it as its particle presets.
std::span<const eng::ParticlePreset> particlePresets();

}  // namespace ruzar
