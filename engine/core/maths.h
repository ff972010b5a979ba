#pragma once

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline const Quat kIdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};

// Vector equality of the game: squared distance below 1e-10.
bool approxEqual(Vec3 a, Vec3 b);
// Rotations count as equal when their dot product exceeds 1 - 1e-6 in magnitude.
bool approxEqual(Quat a, Quat b);

// Moves `current` towards `target` by at most `maxDelta`; lands exactly on the target once within
// reach, so approxEqual(result, target) holds from then on.
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta);
float moveTowards(float current, float target, float maxDelta);

// Turns `current` towards `target` by at most `maxDegrees`; lands exactly on the target once
// within reach.
Quat rotateTowards(Quat current, Quat target, float maxDegrees);
float angleBetween(Quat a, Quat b);  // degrees, 0..180

// Euler angles in degrees, applied about z, then x, then y (rotation = Ry * Rx * Rz).
Quat fromEuler(Vec3 degrees);
// The inverse of fromEuler; each angle in [0, 360).
Vec3 toEuler(Quat rotation);

// A rotation whose forward (+z) looks along `forward`, with `up` as close to its up as possible.
Quat lookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));

Mat4 composeTrs(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace eng
