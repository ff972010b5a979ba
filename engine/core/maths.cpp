/*
 * Supplies the engine's vector, rotation and matrix helpers on top of glm, settling tolerances and
 * degenerate cases in one place. The stepping functions return the target itself once it is within
 * reach, so repeated steps end exactly on it. fromEuler and toEuler depend on the same turn order
 * and must change together.
 */
#include "engine/core/maths.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace eng {

bool approxEqual(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    // The limit is on the squared length, so it means a distance of 1e-5.
    return glm::dot(d, d) < 1e-10f;
}

// q and -q are the same rotation.
bool approxEqual(Quat a, Quat b) {
    return std::fabs(glm::dot(a, b)) > 1.0f - 1e-6f;
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta) {
    const Vec3 d = target - current;
    const float distSq = glm::dot(d, d);
    // Equal points return here even for a negative maxDelta, which would otherwise divide by zero
    // below.
    if (distSq == 0.0f || (maxDelta >= 0.0f && distSq <= maxDelta * maxDelta)) return target;
    return current + d / std::sqrt(distSq) * maxDelta;
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + std::copysign(maxDelta, target - current);
}

float angleBetween(Quat a, Quat b) {
    // Rounding can push the dot product past 1, where acos gives NaN. The dot is the cosine of
    // half the angle: 0.7071 gives 45, doubled to 90 degrees.
    const float dot = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    return glm::degrees(2.0f * std::acos(dot));
}

Quat rotateTowards(Quat current, Quat target, float maxDegrees) {
    const float angle = angleBetween(current, target);
    if (angle <= maxDegrees || angle == 0.0f) return target;
    // Slerp along the short arc: flip the target into current's hemisphere.
    if (glm::dot(current, target) < 0.0f) target = -target;
    // The fraction of the turn to take: 30 degrees allowed out of 90 gives a third.
    return glm::normalize(glm::slerp(current, target, maxDegrees / angle));
}

Quat fromEuler(Vec3 degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return qy * qx * qz;
}

namespace {
float wrapDegrees(float deg) {
    // fmod keeps the sign of its input, so -90 stays -90 and the next line makes it 270.
    float w = std::fmod(deg, 360.0f);
    if (w < 0.0f) w += 360.0f;
    // Adding 360 to a tiny negative such as -1e-9 rounds to exactly 360, which must become 0.
    if (w >= 360.0f) w -= 360.0f;
    return w;
}
}  // namespace

Vec3 toEuler(Quat q) {
    // Matrix of Ry * Rx * Rz; m[col][row] in glm.
    const Mat3 m = glm::mat3_cast(glm::normalize(q));
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);  // row 1, column 2
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    // Both atan2 calls here use entries that carry a factor of cos x, which vanishes as x nears 90
    // degrees either way and leaves y and z undetermined.
    if (std::fabs(sinX) < 0.9999999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the z turn into y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)),
            wrapDegrees(glm::degrees(z))};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // When forward is parallel to up the cross product vanishes, so the x axis stands in: looking
    // along (0, 1, 0) gives r = (0, 0, 1).
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(Vec3(1, 0, 0), f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(Mat3(r, u, f)));
}

Mat4 composeTrs(Vec3 position, Quat rotation, Vec3 scale) {
    // Scaling the rotation's columns equals multiplying by a scale matrix on the right, so a point
    // is scaled, then turned, then moved.
    Mat4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vec4(position, 1.0f);
    return m;
}

}  // namespace eng
