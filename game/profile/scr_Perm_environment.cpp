// The beach of the level (six environments, five levels each, repeating every 30 levels) and
// the ball shape of the level.
#include <array>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/render_world.h"
#include "game/profile/scr_Perm.h"

namespace ruzar {

namespace {

// Has to equal kBeaches.size() * kLevelsPerBeach, here 6 * 5: a larger value would index past the
// table, a smaller one would leave its last rows unused.
constexpr int kBeachCycle = 30;
constexpr int kBallMeshes = 5;  // the ball shape changes every level, whatever the beach

// Hue is in degrees, but hsvToRgb takes a fraction of the full circle: 225 is passed as 0.625.
struct Hsv {
    float hueDegrees, saturation, value;
    eng::Color rgb() const { return eng::hsvToRgb(hueDegrees / 360.0f, saturation, value); }
};

// The scenery material's texture of a beach, by the profile's fields.
enum class ObjectTexture { Normal, Orange, Dark, Pink, Ice, Blue };

struct Beach {
    Hsv water, markierung, bridge;
    bool hasGround;  // only the last beach has a ground colour of its own
    Hsv ground;
    Hsv fog;
    ObjectTexture objects;
    int houseSet;   // SetHouseMaterial's set
    int treeIndex;  // SetBaumMaterial's index
};

// Indexed by scr_Perm::environment, so the order of the rows is the order in which the beaches
// follow each other. Values stand in the member order of Beach.
constexpr std::array<Beach, 6> kBeaches{{
    {{225, 1, 1},
     {25, 1, 0.375f},
     {25, 1, 0.625f},
     false,
     {},
     {180, 0.175f, 1},
     ObjectTexture::Normal,
     0,
     3},
    {{230, 1, 1},
     {20, 1, 0.375f},
     {20, 1, 0.625f},
     false,
     {},
     {25, 0.175f, 1},
     ObjectTexture::Orange,
     3,
     0},
    {{160, 1, 0.25f},
     {160, 1, 0.375f},
     {120, 0.625f, 0.625f},
     false,
     {},
     {60, 0.175f, 1},
     ObjectTexture::Dark,
     2,
     1},
    {{350, 0.88f, 1},
     {350, 1, 0.375f},
     {350, 0.75f, 0.625f},
     false,
     {},
     {25, 0.175f, 1},
     ObjectTexture::Pink,
     3,
     2},
    {{200, 0.25f, 0.375f},
     {205, 0, 0.25f},
     {25, 0, 0.375f},
     false,
     {},
     {160, 0.25f, 1},
     ObjectTexture::Ice,
     1,
     4},
    {{205, 1, 0.375f},
     {205, 1, 0.375f},
     {205, 0.75f, 0.625f},
     true,
     {205, 0.75f, 1},
     {280, 0.175f, 1},
     ObjectTexture::Blue,
     0,
     3},
}};

constexpr const char* kMainTexture = "_MainTex";

void setMainTexture(const std::shared_ptr<eng::Material>& material,
                    const std::shared_ptr<eng::Texture>& texture) {
    material->setTexture(kMainTexture, texture);
}

}  // namespace

// Needs i_level as Load left it, which is why onCreate calls it afterwards. Textures go straight
// onto the materials; the track colours are only stored in statics, from which
// scr_Game::SetEnvironment takes them.
void scr_Perm::SetEnvironment() {
    // Level 37 gives 37 % 30 = 7 and 7 / 5 = 1, the second row. i_level must not be negative, or
    // the index would fall outside the table; checkSaveRecord refuses such a saved level.
    environment = (i_level % kBeachCycle) / kLevelsPerBeach;
    const Beach& beach = kBeaches[static_cast<size_t>(environment)];
    c_water = beach.water.rgb();
    c_markierung = beach.markierung.rgb();
    c_bridge = beach.bridge.rgb();
    if (beach.hasGround) c_ground = beach.ground.rgb();
    // Fog belongs to the render world's settings; an engine without that module skips it and still
    // gets its materials set.
    if (eng::RenderWorld* world = scene().engine().module<eng::RenderWorld>())
        world->settings.fogColor = beach.fog.rgb();
    // Same order as ObjectTexture, whose value is the index: Dark is 2 and picks t_dark. A new
    // enumerator needs its texture at the matching place.
    const std::shared_ptr<eng::Texture>* objectTextures[] = {&t_normal, &t_orange, &t_dark,
                                                             &t_pink,   &t_ice,    &t_blue};
    setMainTexture(mat_objects, *objectTextures[static_cast<size_t>(beach.objects)]);
    SetHouseMaterial(beach.houseSet);
    SetBaumMaterial(beach.treeIndex);
}

// i must be 0..3, as it indexes the array directly. A set with fewer than three textures makes
// at() throw.
void scr_Perm::SetHouseMaterial(int i) {
    const Textures* sets[] = {&txt_red, &txt_orange, &txt_yellow, &txt_lila};
    const Textures& set = *sets[static_cast<size_t>(i)];
    setMainTexture(mat_haus1, set.at(0));
    setMainTexture(mat_haus2, set.at(1));
    setMainTexture(mat_haus3, set.at(2));
}

// Here each list belongs to one material, and i picks the same place in all three: 3 takes the
// fourth texture of each.
void scr_Perm::SetBaumMaterial(int i) {
    const auto index = static_cast<size_t>(i);
    setMainTexture(mat_baum1, txt_baum1.at(index));
    setMainTexture(mat_baum2, txt_baum2.at(index));
    setMainTexture(mat_baum3, txt_baum3.at(index));
}

// Levels 0..4 give 0..4, and level 5 starts again at 0.
int scr_Perm::CheckMesh() {
    return i_level % kBallMeshes;
}

// True for i_level 4, 9, 14 and so on: the win that raises 4 to 5 moves SetEnvironment on to the
// next row.
bool scr_Perm::LastLevelOfBeach() {
    return (i_level + 1) % kLevelsPerBeach == 0;
}

}  // namespace ruzar
