#include "content/scenes/hazard_content.h"

#include "content/meshes/meshes.h"
#include "content/scenes/object_kit.h"
#include "content/sprites/game_sprites.h"
#include "engine/physics/sphere_volume.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ground/physics_layers.h"
#include "game/play/scr_BOOM.h"
#include "game/play/scr_Enemy.h"
#include "game/play/scr_ExclamationMark.h"
#include "game/play/scr_Player.h"
#include "game/play/scr_wall.h"
#include "game/profile/scr_Perm.h"

namespace ruzar {

namespace {

using eng::Color;
using eng::Vec3;

// A pattern's root stands 1 above the ground; hazards on the sand stand this far below it.
constexpr float kGroundBelowRoot = -1.0f;
constexpr float kMarkHeight = 4.6f;  // over the hazard's origin
// The mark stands 3 world units across at its full scale; a small full scale grows it at the
// mark's fixed rate in a sixth of a second, so it is up almost as soon as it pops.
constexpr float kMarkScale = 0.2f;
constexpr float kMarkUnits = 0.15f;  // world units per canvas unit of the mark
// The mark is up this long before the machine reaches the hazard, at the fastest the stage can
// be driven (its top speed with the most the difficulty adds).
constexpr float kWarningLeadSeconds = 1.1f;
constexpr float kHazardReach = 3.0f;  // from a hazard's origin to the front of its model

// The radius of the sphere the machine enters to pop the mark on stage `stage`.
float warningRadius(int stage) {
    const float topSpeed = scr_Player::kStartSpeed + scr_Player::kSpeedUpStep * stage +
                           static_cast<float>(scr_Perm::kMaxDifficulty);
    const float growSeconds = glm::length(Vec3(kMarkScale)) / scr_ExclamationMark::kGrowRate;
    return topSpeed * (kWarningLeadSeconds + growSeconds) + kHazardReach;
}

// Sliding walls sweep 3 units either way of where they stand, so a machine that steers wide
// of them passes clear; barrels keep the default slide.
constexpr float kWallSlide = 6.0f;
// A blast that throws a loose ball by its centre at about 14 units a second (a ball's nominal
// mass is 1 and the blast acts over one 0.02 s step), fading to nothing 9 units out.
constexpr float kBlastRadius = 9.0f;
constexpr float kBlastStrength = 700000.0f;
// The blast's flash, smoke and debris drawn this much larger than their presets: a fireball
// that reads beside the heap.
constexpr float kBlastLook = 1.8f;

// The pop-up "!" over a hazard: a world-space canvas that faces the camera.
void addWarningMark(eng::Scene& s, eng::Transform& hazard, float height, int stage,
                    const HazardLooks& looks) {
    eng::GameObject& zone = s.create("Warning", &hazard);
    zone.setLayer(kLayerHazard);
    auto& sphere = zone.addComponent<eng::SphereVolume>();
    sphere.setRadius(warningRadius(stage));
    sphere.setTrigger(true);
    auto& mark = zone.addComponent<scr_ExclamationMark>();

    eng::GameObject& canvasObject = s.create("Mark", &zone.transform());
    canvasObject.transform().setLocalPosition({0, height, 0});
    canvasObject.transform().setLocalScale({kMarkScale, kMarkScale, kMarkScale});
    auto& canvas = canvasObject.addComponent<eng::Canvas>();
    canvas.mode = eng::Canvas::Mode::WorldSpace;
    canvas.worldUnitsPerUnit = kMarkUnits;
    canvas.faceCamera = true;
    canvasObject.addComponent<eng::RectTransform>().sizeDelta = {100, 100};
    mark.tr_image = &canvasObject.transform();

    eng::GameObject& disc = s.create("Disc", &canvasObject.transform());
    auto& discRect = disc.addComponent<eng::RectTransform>();
    discRect.anchorMin = {0, 0};
    discRect.anchorMax = {1, 1};
    discRect.sizeDelta = {0, 0};
    auto& image = disc.addComponent<eng::Image>();
    image.sprite = looks.markDisc;
    image.color = {1, 0.82f, 0.1f, 1};
    image.raycastTarget = false;  // never takes a tap meant for the track

    eng::GameObject& bang = s.create("Bang", &canvasObject.transform());
    auto& bangRect = bang.addComponent<eng::RectTransform>();
    bangRect.anchorMin = {0, 0};
    bangRect.anchorMax = {1, 1};
    bangRect.sizeDelta = {0, 0};
    auto& text = bang.addComponent<eng::Text>();
    text.text = "!";
    text.fontSize = 84;
    text.color = {0.85f, 0.1f, 0.1f, 1};
    text.outlineColor = {1, 1, 1, 1};
    text.outlineWidth = 4;
}

// The enemy's model, tagged so that the level's ball shape never replaces it.
eng::GameObject& model(eng::Scene& s, eng::Transform& parent, std::shared_ptr<eng::Mesh> mesh,
                       const HazardLooks& looks, Vec3 at = {0, 0, 0}) {
    eng::GameObject& m = meshObject(s, "Model", &parent, std::move(mesh), looks.models, at);
    m.setTag("Deko");
    return m;
}

eng::GameObject& hazardObject(eng::Scene& s, eng::Transform& pattern, const char* name,
                              const char* tag, Vec3 at) {
    eng::GameObject& hazard = s.create(name, &pattern);
    hazard.setTag(tag);
    hazard.setLayer(kLayerHazard);
    hazard.transform().setLocalPosition(at);
    return hazard;
}

eng::GameObject& addSwallower(eng::Scene& s, eng::Transform& pattern, const PatternCell& cell,
                              int stage, const HazardLooks& looks, bool floating) {
    const GameMeshes& meshes = gameMeshes();
    // The pufferfish floats: the builder lifts every "Enemy3" to half a unit over the root.
    eng::GameObject& enemy = hazardObject(s, pattern, floating ? "Enemy3" : "Enemy1", "Enemy",
                                          {cell.x, floating ? 0.5f : kGroundBelowRoot, cell.z});
    auto& component = enemy.addComponent<scr_Enemy>();
    // The triggers hug the models: a ball that touches the mouth or the bin is gone.
    if (floating)
        addBox(enemy, {3.0f, 3.0f, 3.0f}, {0, 0, 0}, true);
    else
        addBox(enemy, {3.0f, 3.6f, 3.0f}, {0, 1.8f, 0}, true);
    component.tr_can =
        &model(s, enemy.transform(), floating ? meshes.pufferfish : meshes.binMonster, looks)
             .transform();
    component.ps = &effect(s, "Gulp", enemy.transform(), {0, 1, 0}, Effect::BallSwallowed,
                           floating ? Color{1, 0.8f, 0.2f, 1} : Color{0.5f, 0.85f, 0.4f, 1});
    addWarningMark(s, enemy.transform(), floating ? kMarkHeight - 1.6f : kMarkHeight + 1.4f, stage,
                   looks);
    return enemy;
}

eng::GameObject& addWall(eng::Scene& s, eng::Transform& pattern, const PatternCell& cell, int stage,
                         const HazardLooks& looks) {
    eng::GameObject& wall =
        hazardObject(s, pattern, "Enemy2", "Enemy", {cell.x, kGroundBelowRoot, cell.z});
    auto& component = wall.addComponent<scr_wall>();
    component.moveDist = kWallSlide;
    addBox(wall, {kSlidingWallLength, kSlidingWallHeight, 0.7f}, {0, kSlidingWallHeight * 0.5f, 0},
           true);
    model(s, wall.transform(), gameMeshes().slidingWall, looks);
    // The puff is emitted where the ball was and drifts in the world, whatever the wall does.
    component.ps =
        &effect(s, "Poof", wall.transform(), {0, 1, 0}, Effect::BallSwallowed, {1, 0.45f, 0.4f, 1});
    addWarningMark(s, wall.transform(), kMarkHeight, stage, looks);
    return wall;
}

eng::GameObject& addBarrel(eng::Scene& s, eng::Transform& pattern, const PatternCell& cell,
                           int stage, const HazardLooks& looks) {
    const GameMeshes& meshes = gameMeshes();
    eng::GameObject& barrel =
        hazardObject(s, pattern, "Barrel", "BOOM", {cell.x, kGroundBelowRoot, cell.z});
    auto& component = barrel.addComponent<scr_BOOM>();
    component.radius = kBlastRadius;
    component.stärke = kBlastStrength;
    // Its box is its trigger: the machine touching it sets it off.
    addBox(barrel, {2.5f, 3.0f, 2.5f}, {0, 1.5f, 0}, true);
    model(s, barrel.transform(), meshes.barrel, looks);

    eng::GameObject& fire = s.create("Fire", &barrel.transform());
    fire.transform().setLocalPosition({0, 1.75f * kBarrelScale, 0});
    model(s, fire.transform(), meshes.flames, looks);
    auto& flame =
        effect(s, "Flame", fire.transform(), {0, 0.6f, 0}, Effect::Flame, {1, 0.55f, 0.1f, 1});
    flame.looping = true;
    flame.playOnAwake = true;
    component.obj_fire = &fire;

    // The blast: a fiery flash, with smoke and debris playing along.
    auto& blast =
        effect(s, "Blast", barrel.transform(), {0, 1, 0}, Effect::Explosion, {1, 0.62f, 0.15f, 1});
    effect(s, "Smoke", blast.transform(), {0, 0.5f, 0}, Effect::Smoke, {0.28f, 0.26f, 0.25f, 1});
    effect(s, "Debris", blast.transform(), {0, 0, 0}, Effect::Debris, {0.6f, 0.14f, 0.1f, 1});
    blast.transform().setLocalScale(Vec3(kBlastLook));
    component.ps = &blast;
    addWarningMark(s, barrel.transform(), kMarkHeight + 0.6f, stage, looks);
    return barrel;
}

}  // namespace

HazardLooks hazardLooks() {
    HazardLooks looks;
    looks.models = std::make_shared<eng::Material>("Hazard", Color{1, 1, 1, 1});
    looks.models->gloss = 0.35f;
    looks.markDisc = gameSprites().roundButton;
    return looks;
}

eng::GameObject& addHazard(eng::Scene& s, eng::Transform& pattern, const PatternCell& cell,
                           int stage, const HazardLooks& looks) {
    if (cell.kind == CellKind::Enemy2) return addWall(s, pattern, cell, stage, looks);
    if (cell.kind == CellKind::Barrel) return addBarrel(s, pattern, cell, stage, looks);
    return addSwallower(s, pattern, cell, stage, looks, cell.kind == CellKind::Enemy3);
}

}  // namespace ruzar
