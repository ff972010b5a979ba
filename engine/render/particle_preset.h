#pragma once

#include "engine/core/maths.h"

namespace eng {

// How a particle is drawn: a soft round puff, a flat tumbling paper square, or a glinting star.
enum class ParticleShape { SoftDisc = 0, Square = 1, Star = 2 };

// The tuning of one kind of effect, in world units and seconds at scale 1.
struct ParticlePreset {
    int burst;       // particles at play()
    float rate;      // particles per second while playing (0: burst only)
    float duration;  // seconds an effect plays before it stops by itself (unless looping)
    float lifetimeMin, lifetimeMax;
    float speedMin, speedMax;
    Vec3 direction;     // main direction of launch
    float spread;       // 0: along `direction` .. 1: any direction
    float spawnRadius;  // particles start within this sphere around the effect
    float sizeMin, sizeMax;
    float endSize;  // size at the end of life, as a factor of the start size
    float gravity;  // downward acceleration
    float drag;     // velocity lost per second, as a fraction
    float spinMax;  // degrees per second, either way
    ParticleShape shape;
    bool rainbow;       // each particle a bright random hue instead of the start colour
    float colorJitter;  // random brightness change of the start colour, 0..1
};

}  // namespace eng
