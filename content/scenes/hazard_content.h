#pragma once

#include <memory>

#include "content/patterns/ball_patterns.h"
#include "engine/core/scene.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace ruzar {

// What the hazards of every pattern share: one untextured material for their vertex-coloured
// models and the disc sprite under the warning mark's "!".
struct HazardLooks {
    std::shared_ptr<eng::Material> models;
    std::shared_ptr<eng::Sprite> markDisc;
};
HazardLooks hazardLooks();

// The hazard of `cell` as a child of the ball pattern `pattern`:
//  "Enemy1" a trash-bin monster and "Enemy3" a pufferfish (scr_Enemy) that swallow balls,
//  "Enemy2" a striped barrier sliding across the track (scr_wall) that removes them,
//  "Barrel" an explosive barrel (scr_BOOM) that blows up when the machine touches it;
// each with a warning mark (scr_ExclamationMark) that pops up as the machine comes near, early
// enough at the speeds of stage `stage` (0 is the first) to steer round the hazard.
eng::GameObject& addHazard(eng::Scene& s, eng::Transform& pattern, const PatternCell& cell,
                           int stage, const HazardLooks& looks);

}  // namespace ruzar
