#pragma once

class btPersistentManifold;

namespace eng {

// The knocks of a frame: solid contacts whose impulse changed the bodies' relative speed by at
// least kMinSpeed (a resting or gently pushed contact changes it far less), for sounds to follow.
struct Impacts {
    static constexpr float kMinSpeed = 6;  // world units per second

    int count = 0;
    float strongest = 0;  // the largest change of relative speed
};

// Adds the impacts of contacts Bullet has just solved.
void addImpacts(btPersistentManifold* const* manifolds, int count, Impacts& impacts);

}  // namespace eng
