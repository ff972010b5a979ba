// The beach of the level (six environments, five levels each, repeating every 30 levels) and
// the ball shape of the level.
#include <array>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/render_world.h"
#include "game/profile/scr_Perm.h"

namespace ruzar {

namespace {

constexpr int kBeachCycle = 30;
constexpr int kBallMeshes = 5;  // the ball shape changes every level, whatever the beach

struct Hsv {
    float hueDegrees, saturation, value;
    eng::Color rgb() const { return eng::hsvToRgb(hueDegrees / 360.0f, saturation, value); }
};

struct Beach {
    Hsv water, markierung, bridge;
    bool hasGround;  // only the last beach has a ground colour of its own
    Hsv ground;
    Hsv fog;
};

constexpr std::array<Beach, 6> kBeaches{{
    {{225, 1, 1}, {25, 1, 0.375f}, {25, 1, 0.625f}, false, {}, {180, 0.175f, 1}},
    {{230, 1, 1}, {20, 1, 0.375f}, {20, 1, 0.625f}, false, {}, {25, 0.175f, 1}},
    {{160, 1, 0.25f}, {160, 1, 0.375f}, {120, 0.625f, 0.625f}, false, {}, {60, 0.175f, 1}},
    {{350, 0.88f, 1}, {350, 1, 0.375f}, {350, 0.75f, 0.625f}, false, {}, {25, 0.175f, 1}},
    {{200, 0.25f, 0.375f}, {205, 0, 0.25f}, {25, 0, 0.375f}, false, {}, {160, 0.25f, 1}},
    {{205, 1, 0.375f},
     {205, 1, 0.375f},
     {205, 0.75f, 0.625f},
     true,
     {205, 0.75f, 1},
     {280, 0.175f, 1}},
}};

}  // namespace

void scr_Perm::SetEnvironment() {
    environment = (i_level % kBeachCycle) / kLevelsPerBeach;
    const Beach& beach = kBeaches[static_cast<size_t>(environment)];
    c_water = beach.water.rgb();
    c_markierung = beach.markierung.rgb();
    c_bridge = beach.bridge.rgb();
    if (beach.hasGround) c_ground = beach.ground.rgb();
    if (eng::RenderWorld* world = scene().engine().module<eng::RenderWorld>())
        world->settings.fogColor = beach.fog.rgb();
}

int scr_Perm::CheckMesh() {
    return i_level % kBallMeshes;
}

bool scr_Perm::LastLevelOfBeach() {
    return (i_level + 1) % kLevelsPerBeach == 0;
}

}  // namespace ruzar
