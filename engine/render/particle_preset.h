#pragma once

#include "engine/core/maths.h"

namespace eng {

// How a particle is drawn: a soft round puff, a flat tumbling paper square, or a glinting star.
enum class ParticleShape { SoftDisc = 0, Square = 1, Star = 2 };

// The tuning of one kind of effect, in world units and seconds at scale 1.
struct ParticlePreset {
    int burst = 0;       // particles at play()
    float rate = 0;      // particles per second while playing (0: burst only)
    float duration = 0;  // seconds an effect plays before it stops by itself (unless looping)
    float lifetimeMin = 0, lifetimeMax = 0;
    float speedMin = 0, speedMax = 0;
    Vec3 direction{0, 1, 0};  // main direction of launch
    float spread = 0;         // 0: along `direction` .. 1: any direction
    float spawnRadius = 0;    // particles start within this sphere around the effect
    // Above 0: particles start on a ring of this radius in the effect's ground plane (each
    // still jittered by `spawnRadius`), as around the rim of a zone.
    float ringRadius = 0;
    // Speed towards the effect's centre, on top of the launch velocity; a particle that
    // reaches the centre stays there, so an inward effect never overshoots.
    float inwardSpeed = 0;
    float sizeMin = 0, sizeMax = 0;
    float endSize = 1;  // size at the end of life, as a factor of the start size
    float gravity = 0;  // downward acceleration
    float drag = 0;     // velocity lost per second, as a fraction
    float spinMax = 0;  // degrees per second, either way
    // Particles move with the effect as well as by their own motion, so an effect that travels
    // keeps them about itself rather than leaving them behind.
    bool followsEffect = false;
    ParticleShape shape = ParticleShape::SoftDisc;
    bool rainbow = false;   // each particle a bright random hue instead of the start colour
    float colorJitter = 0;  // random brightness change of the start colour, 0..1
};

}  // namespace eng
