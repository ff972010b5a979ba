/*
 * Moves the water's position and scale together between the placed state and a raised, swollen
 * one, both worked out once at the start.
 */
#include "game/presentation/anim_water.h"

#include "engine/core/engine.h"

namespace ruzar {

namespace {
const eng::Vec3 kRise{0.1f, 0.25f, 0.1f};
const eng::Vec3 kSwell{0.05f, 0, 0.05f};
constexpr float kMoveRate = 0.5f;     // world units per second
constexpr float kSwellRate = 0.025f;  // scale units per second
}  // namespace

void anim_water::onStart() {
    tr = &transform();
    v3_posDef = tr->position();
    v3_scaleDef = tr->localScale();
    v3_pos = v3_posDef + kRise;
    v3_scale = v3_scaleDef + kSwell;
}

void anim_water::onFrame() {
    const float dt = scene().engine().time().deltaTime;
    const eng::Vec3 position = up ? v3_pos : v3_posDef;
    const eng::Vec3 scale = up ? v3_scale : v3_scaleDef;
    tr->setPosition(eng::moveTowards(tr->position(), position, kMoveRate * dt));
    tr->setLocalScale(eng::moveTowards(tr->localScale(), scale, kSwellRate * dt));
    // Turns only when both have arrived; the one that gets there first waits, which keeps the two
    // in phase.
    if (eng::approxEqual(tr->position(), position) && eng::approxEqual(tr->localScale(), scale))
        up = !up;
}

}  // namespace ruzar
