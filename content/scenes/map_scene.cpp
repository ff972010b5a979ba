/*
 * Builds the beach map: an island seen from above with its objects, floaties on the water, and an
 * interface with a gem balance, a back button and a buy button. The scr_Map component is made
 * first, because the island step appends its objects to it in table order and the interface step
 * hands it the texts and button it works with. The sound holder also comes before the interface,
 * whose buttons bind their sounds to it.
 */
#include "content/scenes/map_scene.h"

#include <array>

#include "content/meshes/meshes.h"
#include "content/scenes/beach_styles.h"
#include "content/scenes/object_kit.h"
#include "content/scenes/scene_common.h"
#include "content/scenes/ui_builder.h"
#include "content/sprites/game_sprites.h"
#include "content/textures/textures.h"
#include "engine/core/action.h"
#include "engine/render/directional_light.h"
#include "game/menus/scr_Map.h"
#include "game/presentation/anim_Popup.h"
#include "game/presentation/anim_water.h"

namespace ruzar {

namespace {

using eng::Vec2;
using eng::Vec3;
using ui::at;

const eng::Color kWater{0.2f, 0.7f, 0.95f, 1};
const eng::Color kPriceOutline{0.12f, 0.1f, 0.26f, 1};

// Where each map object stands, in unlocking order, and its turn about y in degrees.
struct Placement {
    MapObject object;
    Vec3 position;
    float turn;
};
constexpr float kGround = kMapIslandTop - 0.05f;  // a little into the sand, so nothing floats
// The rows go into the map's allobjects in this order, so moving one changes its turn to unlock. A
// row too many fails to compile, but a missing one compiles and leaves a zeroed entry at the
// origin. The pier and the sailboat stand at height 0, level with the water object, instead of on
// the sand.
constexpr std::array<Placement, kMapObjects> kLayout = {{
    {MapObject::BeachHuts, {-5, kGround, -3}, 180},
    {MapObject::Pier, {10, 0, -6}, 0},
    {MapObject::Lighthouse, {-6, kGround, 14}, 0},
    {MapObject::Sailboat, {16, 0, 2}, 100},
    {MapObject::Sandcastle, {3, kGround, -12}, 0},
    {MapObject::BeachBar, {5, kGround, 3}, 200},
    {MapObject::PalmGrove, {-9, kGround, 4}, 0},
    {MapObject::FerrisWheel, {6, kGround, 12}, 0},
    {MapObject::SurfSchool, {-7, kGround, -13}, 160},
    {MapObject::Parasols, {1, kGround, -5}, 180},
    {MapObject::LifeguardTower, {9, kGround, -11}, 200},
    {MapObject::VolleyballCourt, {-1, kGround, 9}, 90},
}};

// Floaties bobbing on the water round the island.
struct Floaty {
    FloatyKind kind;
    Vec3 position;
};
constexpr Floaty kFloaties[] = {{FloatyKind::SwimRing, {-16, 0, -6}},
                                {FloatyKind::Buoy, {15, 0, 14}},
                                {FloatyKind::Duck, {-15, 0, 17}},
                                {FloatyKind::BeachBall, {13, 0, -20}},
                                {FloatyKind::AirMattress, {-13, 0, -21}}};

void addIsland(eng::Scene& s, scr_Map& map) {
    eng::GameObject& sun = s.create("Sun");
    addMapLook(s, sun.addComponent<eng::DirectionalLight>());

    const GameTextures& tex = gameTextures();
    // The scale stretches the surface 240 times along x and z only; the 14 by 14 tiling repeats
    // the texture across it.
    meshObject(s, "Water", nullptr, gameMeshes().waterSurface,
               material("Water", kWater, tex.water, {14, 14}, 0.8f), {0, 0, 0}, {240, 1, 240});
    // The island, its objects and the floaties share this one material, so a change to it shows on
    // all of them.
    const auto scenery = material("Scenery", {1, 1, 1, 1}, tex.t_normal);
    meshObject(s, "Island", nullptr, gameMeshes().mapIsland, scenery);

    eng::GameObject& objects = s.create("Objects");
    for (const Placement& p : kLayout) {
        // The enum's value picks the mesh, while the row's place in the table sets the index in
        // allobjects; the two need not match.
        const size_t k = static_cast<size_t>(p.object);
        eng::GameObject& o = meshObject(s, gameMeshes().mapObjects[k]->name(), &objects.transform(),
                                        gameMeshes().mapObjects[k], scenery, p.position);
        o.transform().setLocalEulerAngles({0, p.turn, 0});
        o.addComponent<anim_Popup>();  // each time the map shows it, it pops in
        map.allobjects.emplace_back(&o);
    }
    for (const Floaty& f : kFloaties) {
        const ScenePiece& piece = gameMeshes().floaties[static_cast<size_t>(f.kind)];
        // Floaties are not added to allobjects, so they take no place in the unlocking order.
        meshObject(s, "Floaty", nullptr, piece.mesh, scenery, f.position)
            .addComponent<anim_water>();
    }
}

void addInterface(eng::Scene& s, scr_Map& map, scr_Sounds& sounds) {
    eng::Transform& canvas = addCanvas(s, "Canvas", 0);
    ui::textPair(s, "Title", canvas, at(ui::kTopCentre, {0, -210}, {680, 110}), "BEACH MAP", 84);

    const ui::TextPair gems =
        ui::gemBalance(s, "Gems", canvas, at(ui::kTopRight, {-130, -80}, {220, 84}));
    // Both texts of the pair are handed over: changing one alone would leave the two showing
    // different numbers.
    map.txt_gems = gems.plain;
    map.txt_gemsOut = gems.out;

    eng::Button& back = ui::roundButton(s, "Back", canvas, at(ui::kTopLeft, {80, -80}, {110, 110}),
                                        ui::kRoundButton, gameSprites().back);
    ui::pressable(back, eng::bindAction<&scr_Sounds::Button>(sounds, "scr_Sounds.Button"),
                  {eng::bindAction<&scr_Map::Back>(map, "scr_Map.Back")});

    eng::Image& face = ui::panel(s, "Buy", canvas, at(ui::kBottomCentre, {0, 150}, {400, 140}),
                                 ui::kGoButton, true);
    // The button sits on the panel's own object, and the icon and price are its children.
    eng::Button& buy = face.gameObject().addComponent<eng::Button>();
    ui::pressable(buy, eng::bindAction<&scr_Sounds::BuyButton>(sounds, "scr_Sounds.BuyButton"),
                  {eng::bindAction<&scr_Map::Buy>(map, "scr_Map.Buy")});
    ui::image(s, "GemIcon", buy.transform(), at({0, 0.5f}, {80, 0}, {84, 84}), {1, 1, 1, 1})
        .sprite = gameSprites().gem;
    // The price starts empty and is shifted 40 right of the middle to leave room for the gem.
    map.txt_cost =
        &ui::text(s, "Cost", buy.transform(), at({0.5f, 0.5f}, {40, 0}, {260, 110}), "", 72);
    // A dark outline keeps the price readable in white and in the grey of a price out of reach,
    // on the button's colour and on its greyed one.
    map.txt_cost->outlineColor = kPriceOutline;
    map.txt_cost->outlineWidth = 4;
    map.but_Buy = &buy;
}

}  // namespace

void buildMapScene(eng::Scene& s) {
    // Pitched 58 degrees down from 47 up, the view meets the ground about 47 / tan 58 = 29 units
    // ahead, near z = -1, close to the island's centre.
    addMainCamera(s, {0, 47, -30}, {58, 0, 0});  // the island from above
    addEventSystem(s);
    scr_Sounds& sounds = addSoundHolder(s);
    addMusic(s, true);
    auto& map = s.create("Map").addComponent<scr_Map>();
    addIsland(s, map);
    addInterface(s, map, sounds);
    addPlatformNotice(s);
    addFadeOverlay(s);
}

}  // namespace ruzar
