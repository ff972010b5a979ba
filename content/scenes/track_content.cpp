#include "content/scenes/track_content.h"

#include <array>

#include "content/meshes/meshes.h"
#include "content/patterns/ball_patterns.h"
#include "content/scenes/beach_styles.h"
#include "content/scenes/hazard_content.h"
#include "content/scenes/object_kit.h"
#include "content/scenes/scene_common.h"
#include "content/textures/classic_paint.h"
#include "content/textures/colours.h"
#include "content/textures/textures.h"
#include "content/textures/track_textures.h"
#include "engine/physics/box_volume.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_volume.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/directional_light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/trail.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ground/physics_layers.h"
#include "game/ground/stage_layout.h"
#include "game/play/scr_Cup.h"
#include "game/play/scr_Material.h"
#include "game/play/scr_Player.h"
#include "game/play/scr_Staubsauger.h"
#include "game/presentation/anim_pullField.h"
#include "game/presentation/anim_sizePop.h"
#include "game/presentation/anim_water.h"
#include "game/presentation/camera_feel.h"
#include "game/presentation/fling_trails.h"
#include "game/presentation/world_label_fit.h"
#include "game/profile/scr_Perm.h"
#include "game/run/scr_Game.h"

namespace ruzar {

namespace {

using eng::Color;
using eng::Vec3;

// The stage template's ground length before the builder extends it.
constexpr float kTemplateGroundLength = 20.0f;
constexpr float kGroundHeight = 2 * kRootToGround;  // a box about the stage root
constexpr float kStageLength = kTemplateGroundLength + kGroundExtension;
constexpr Vec3 kMachineStart{0, 0, 24};
constexpr Vec3 kMachineScale = scr_Player::scaleAt(scr_Player::kStartScale);
constexpr float kIntakeCentre = kIntakeBladeFront + kIntakeLength / 2;
constexpr float kPullZoneRadius = 7.0f;    // at scale 1; the zone takes the machine's scale
constexpr float kStarCoatGrowth = 1.025f;  // over the skin's body, which it hides
constexpr Vec3 kCameraOffset{0, 31, -37};  // from the machine
constexpr Vec3 kCameraEuler{36, 0, 0};

struct TrackMaterials {
    std::shared_ptr<eng::Material> wall, cup, scenery, star, crystal;
    std::array<std::shared_ptr<eng::Material>, kBallColours.size()> balls;
    std::array<std::shared_ptr<eng::Material>, 3> house, tree;
};

TrackMaterials makeMaterials(scr_Game& game) {
    const GameTextures& tex = gameTextures();
    TrackMaterials m;
    const float tile = kTrackTile;
    // The shared track materials the beach colours: the sand shows as painted unless a beach
    // gives the ground a colour of its own (its alpha says how much).
    game.mat_ground =
        material("Ground", {0, 0, 0, 0}, tex.sands[0], {kTrackWidth / tile, kStageLength / tile});
    game.mat_ground->tintByAlpha = true;
    game.mat_water = material("Water", {0, 0.25f, 1, 1}, tex.water, {120, 260}, 0.8f);
    game.mat_bridge = material("Bridge", {0.9f, 0.6f, 0.3f, 1}, tex.woodPlanks);
    game.mat_markierung = material("Markierung", {0.6f, 0.3f, 0.1f, 1}, tex.marking, {1, 12});
    game.mat_bonusLineGround =
        material("BonusLineGround", {1, 1, 1, 1}, tex.bonusLineGround, {6, 34});
    game.mat_bonusLineMarkierung =
        material("BonusLineMarkierung", {1, 0.85f, 0.2f, 1}, tex.marking, {1, 12});
    m.wall = material("SideWall", {1, 0.97f, 0.92f, 1}, nullptr);
    m.cup = material("Cup", {0.98f, 0.78f, 0.45f, 1}, tex.woodPlanks);
    m.scenery = material("Scenery", {1, 1, 1, 1}, nullptr);
    m.star = material("StarPlayer", {1, 0.25f, 0.25f, 1}, tex.liveries[0], {1, 1}, 0.6f);
    m.crystal = material("Crystal", {0.75f, 0.95f, 1, 1}, tex.crystal, {1, 1}, 0.9f);
    for (size_t i = 0; i < m.balls.size(); ++i)
        m.balls[i] =
            material("Ball" + std::to_string(i), hex(kBallColours[i]), nullptr, {1, 1}, 0.55f);
    // The balls are what the eye follows, and their round silhouettes show every stair.
    m.crystal->smoothEdges = true;
    for (const auto& ball : m.balls) ball->smoothEdges = true;
    // The profile gives the scenery, house and tree materials the beach's textures.
    for (size_t i = 0; i < 3; ++i) {
        m.house[i] = material("Haus" + std::to_string(i + 1), {1, 1, 1, 1}, nullptr);
        m.tree[i] = material("Baum" + std::to_string(i + 1), {1, 1, 1, 1}, nullptr);
    }
    return m;
}

void wireBeachTextures(scr_Perm& perm, const TrackMaterials& m) {
    const GameTextures& tex = gameTextures();
    perm.mat_objects = m.scenery;
    perm.t_normal = tex.t_normal;
    perm.t_orange = tex.t_orange;
    perm.t_dark = tex.t_dark;
    perm.t_pink = tex.t_pink;
    perm.t_ice = tex.t_ice;
    perm.t_blue = tex.t_blue;
    perm.mat_haus1 = m.house[0];
    perm.mat_haus2 = m.house[1];
    perm.mat_haus3 = m.house[2];
    const auto list = [](const auto& set) { return scr_Perm::Textures(set.begin(), set.end()); };
    perm.txt_red = list(tex.txt_red);
    perm.txt_orange = list(tex.txt_orange);
    perm.txt_yellow = list(tex.txt_yellow);
    perm.txt_lila = list(tex.txt_lila);
    perm.mat_baum1 = m.tree[0];
    perm.mat_baum2 = m.tree[1];
    perm.mat_baum3 = m.tree[2];
    perm.txt_baum1 = list(tex.txt_baum1);
    perm.txt_baum2 = list(tex.txt_baum2);
    perm.txt_baum3 = list(tex.txt_baum3);
}

// A floating counter over the cup: a small world-space canvas that turns to the camera.
eng::Text& addCounter(eng::Scene& s, eng::Transform& parent, Vec3 at) {
    eng::GameObject& canvasObject = s.create("Counter", &parent);
    canvasObject.transform().setLocalPosition(at);
    auto& canvas = canvasObject.addComponent<eng::Canvas>();
    canvas.mode = eng::Canvas::Mode::WorldSpace;
    canvas.worldUnitsPerUnit = 0.06f;
    canvasObject.addComponent<eng::RectTransform>().sizeDelta = {260, 110};
    eng::GameObject& label = s.create("Count", &canvasObject.transform());
    label.addComponent<eng::RectTransform>().anchorMax = {1, 1};
    label.getComponent<eng::RectTransform>()->anchorMin = {0, 0};
    label.getComponent<eng::RectTransform>()->sizeDelta = {0, 0};
    auto& text = label.addComponent<eng::Text>();
    text.text = "0/0";
    text.fontSize = 96;
    text.color = {1, 1, 1, 1};
    text.outlineColor = {0.15f, 0.1f, 0.3f, 1};
    text.outlineWidth = 6;
    auto& fit = canvasObject.addComponent<WorldLabelFit>();
    fit.height = 110;
    fit.texts = {&text};
    return text;
}

// The stage: children 0 ground, 1 cup, 2 stop line, 3 gap pieces; then the side walls.
// Pieces bobbing on the water beside the track, under the gap piece: it widens with the track,
// so they keep their distance from the wall on every stage. Only kinds that still look right
// when widened.
void addFloaties(eng::Scene& s, eng::Transform& gap, const TrackMaterials& m) {
    constexpr float kBesideTrack = kTrackWidth / 2 + kFloatyBeyondEdge;
    const GameMeshes& meshes = gameMeshes();
    for (const FloatySpot& f : kFloatySpots) {
        eng::GameObject& piece =
            meshObject(s, "Floaty", &gap, meshes.floaties[static_cast<size_t>(f.kind)].mesh,
                       m.scenery, {f.side * kBesideTrack, kWaterLevel, f.z});
        piece.transform().setLocalEulerAngles({0, f.yaw, 0});
        piece.addComponent<anim_water>();
    }
}

// One side of a perfect stage's celebration: a cannon of confetti beside the cup, with a shower
// of gold stars and a second, higher burst of confetti that go off with it.
eng::ParticleEffect& addCelebration(eng::Scene& s, eng::Transform& cup, float side) {
    eng::ParticleEffect& cannon = effect(s, side < 0 ? "ConfettiL" : "ConfettiR", cup,
                                         {side * 9, 2, -1}, Effect::Confetti, {1, 1, 1, 1});
    effect(s, "Stars", cannon.transform(), {-side * 3, 4, 0}, Effect::Sparkle, {1, 0.85f, 0.3f, 1});
    eng::ParticleEffect& high = effect(s, "ConfettiHigh", cannon.transform(), {-side * 5, 9, 2},
                                       Effect::Confetti, {1, 1, 1, 1});
    high.transform().setLocalScale(eng::Vec3(1.4f));
    return cannon;
}

eng::GameObject& makeStageTemplate(eng::Scene& s, scr_Game& game, const TrackMaterials& m) {
    const GameMeshes& meshes = gameMeshes();
    eng::GameObject& stage = s.createTemplate("Stage");
    eng::Transform& root = stage.transform();

    eng::GameObject& ground =
        meshObject(s, "Ground", &root, meshes.unitBox, game.mat_ground, {0, 0, 0},
                   {kTrackWidth, kGroundHeight, kTemplateGroundLength});
    addBox(ground, {1, 1, 1});
    for (const float side : {-1.0f, 1.0f}) {
        // Lane markings along both edges, thin slices of the ground's top.
        eng::GameObject& lane =
            meshObject(s, side < 0 ? "MarkingL" : "MarkingR", &ground.transform(), meshes.unitBox,
                       game.mat_markierung, {side * 0.455f, 0.5f, 0}, {0.03f, 0.004f, 1});
        lane.setTag("bonuslinerand");
    }

    eng::GameObject& cupObject = s.create("Cup", &root);
    cupObject.transform().setLocalPosition(
        {0, kRootToGround, kTemplateGroundLength / 2 + kCupBeyondEnd});
    cupObject.setLayer(kLayerCup);
    auto& cup = cupObject.addComponent<scr_Cup>();
    // Counts what comes into the gap (which runs -6 .. +4 about the cup), from the pit's floor up
    // to well above the ground: the counting window lasts one second, and a flung ball is counted
    // as it crosses the edge rather than only once it has dropped to the bottom. Balls crushed
    // in the heap as it is flung pop up high; they still fall back into the pit, so they stay
    // counted while they are up.
    addBox(cupObject, {29, 44, 9.2f}, {0, 19, -1.1f}, true);

    eng::GameObject& body =
        meshObject(s, "Body", &cupObject.transform(), meshes.cupBody, m.cup, {0, -1.5f, -1});
    addBox(body, {kTrackWidth, 0.6f, 10}, {0, -1.8f, 0});  // floor
    for (const float side : {-1.0f, 1.0f})                 // sides, just outside the track
        addBox(body, {0.6f, 3.2f, 10}, {side * (kTrackWidth / 2 + 0.3f), 0, 0});
    eng::GameObject& bridge =
        meshObject(s, "Bridge", &body.transform(), meshes.bridge, game.mat_bridge, {0, 1.5f, 5});
    // Closed, the deck stands up at the far edge of the gap and stops what is flung at it.
    bridge.transform().setLocalEulerAngles({0, -90, 0});
    // Slippery, so that what hits the raised deck drops into the pit instead of clinging to it.
    addBox(bridge, {0.6f, 11, kTrackWidth}, {-0.3f, 5.5f, 0}).setFriction(0);
    cup.tr_bridge = &bridge.transform();
    cup.ps = {&addCelebration(s, cupObject.transform(), -1),
              &addCelebration(s, cupObject.transform(), 1)};
    cup.psHell = &effect(s, "BridgeSparkle", cupObject.transform(), {0, 1, 2}, Effect::Sparkle,
                         {1, 0.95f, 0.6f, 1});

    eng::GameObject& stop = s.create("Stop", &root);
    stop.setTag("Stop");
    stop.setLayer(kLayerStop);
    stop.transform().setLocalPosition(
        {0, kRootToGround, kTemplateGroundLength / 2 - kStopLineBeforeEnd});
    // The builder scales it to (30p, 50, 150): a line 5 high and 1.5 deep across the track.
    addBox(stop, {1, 0.1f, 0.01f}, {0, 0.05f, 0}, true);
    cup.stop = &stop.transform();

    eng::GameObject& gap = s.create("Gap", &root);
    gap.transform().setLocalPosition({0, kRootToGround, 0});
    eng::GameObject& farPost = s.create("FarPost", &gap.transform());
    farPost.transform().setLocalPosition({0, 0, kTemplateGroundLength / 2 + kFarPostBeyondEnd});
    // The counter floats over the cup, and keeps its size while the gap pieces widen.
    cup.txt_ballCount =
        &addCounter(s, farPost.transform(), {0, 8, kCupBeyondEnd - kFarPostBeyondEnd});
    for (const float side : {-1.0f, 1.0f}) {
        eng::GameObject& post =
            meshObject(s, side < 0 ? "PostL" : "PostR", &farPost.transform(), meshes.unitBox,
                       m.wall, {side * (kTrackWidth / 2 + 0.6f), 1.2f, -0.3f}, {0.9f, 2.4f, 0.9f});
        (void)post;
    }
    addFloaties(s, gap.transform(), m);

    for (const float side : {-1.0f, 1.0f}) {
        eng::GameObject& wall =
            meshObject(s, side < 0 ? "WallL" : "WallR", &root, meshes.sideWall, m.wall,
                       {0, kRootToGround + 0.6f, 0}, {0.8f, 1.2f, kTemplateGroundLength});
        addBox(wall, {1, 1, 1});
        (side < 0 ? cup.tr_L : cup.tr_R) = &wall.transform();
    }
    return stage;
}

eng::GameObject& makeBall(eng::Scene& s, eng::Transform& pattern, const PatternCell& cell,
                          const std::shared_ptr<eng::Material>& mat) {
    eng::GameObject& ball =
        meshObject(s, "Ball", &pattern, gameMeshes().balls[0], mat, {cell.x, 0, cell.z});
    auto& body = ball.addComponent<eng::RigidBody>();
    (void)body;
    ball.addComponent<eng::SphereVolume>().setRadius(0.5f);
    // Dark enough to show past the ball as the camera looks down on it.
    auto& shadow = ball.addComponent<eng::BlobShadow>();
    shadow.radius = 0.55f;
    shadow.opacity = 0.7f;
    // Off until the ball is flung (FlingTrails); the ball's own colour tints it.
    auto& trail = ball.addComponent<eng::Trail>();
    trail.lifetime = 0.3f;
    trail.startWidth = 0.8f;
    trail.endWidth = 0;
    trail.minVertexDistance = 0.4f;
    trail.emitting = false;
    trail.material = mat;
    trail.colorGradient = eng::Gradient({{{1, 1, 1, 1}, 0}}, {{0.85f, 0}, {0, 1}});
    trail.setEnabled(false);
    return ball;
}

void addPatternTemplates(eng::Scene& s, scr_Game& game, const TrackMaterials& m) {
    const HazardLooks hazards = hazardLooks();
    std::vector<eng::Ref<eng::GameObject>>* arrays[] = {
        &game.obj_balls1, &game.obj_balls2, &game.obj_balls3, &game.obj_balls4, &game.obj_balls5};
    for (int stage = 0; stage < kPatternStages; ++stage) {
        for (const PatternSource& source : patternSources(stage)) {
            const ParsedPattern pattern = parsePattern(source);
            eng::GameObject& root = s.createTemplate(
                std::string(kPatternNamePrefix) + std::to_string(stage + 1) + " " + pattern.name);
            size_t n = 0;
            for (const PatternCell& cell : pattern.cells) {
                if (cell.kind == CellKind::Ball)
                    makeBall(s, root.transform(), cell,
                             m.balls[(n++ * 7 + stage) % m.balls.size()]);
                else
                    addHazard(s, root.transform(), cell, stage, hazards);
            }
            arrays[stage]->emplace_back(&root);
        }
    }
    const GameMeshes& meshes = gameMeshes();
    game.mesh.assign(meshes.balls.begin(), meshes.balls.end());
    game.ms_crystal = meshes.crystal;
    game.mat_crystal = m.crystal;
}

void addSceneryTemplates(eng::Scene& s, scr_Game& game, const TrackMaterials& m) {
    const GameMeshes& meshes = gameMeshes();
    // A decoration piece is its two sides, which the builder stands on the stage's edges.
    for (int i = 0; i < kDecoSets; ++i) {
        eng::GameObject& deko = s.createTemplate("Deko " + std::to_string(i));
        const DecoSet& set = meshes.decoSets[static_cast<size_t>(i)];
        meshObject(s, "Left", &deko.transform(), set.left, m.scenery);
        meshObject(s, "Right", &deko.transform(), set.right, m.scenery);
        game.pref_deko.emplace_back(&deko);
    }
    // Houses and forest strips stand at their stage root's height; their models sit at the
    // water line (houses) or the ground's top (forest) above it.
    for (const HouseModel& house : meshes.houses) {
        eng::GameObject& root = s.createTemplate("Haus");
        root.transform().setLocalScale({house.size.x, 1, 1});
        eng::GameObject& model = s.create("Model", &root.transform());
        model.transform().setLocalPosition({0, kRootToGround + kWaterLevel, 0});
        meshObject(s, "Walls", &model.transform(), house.walls, m.house[0]);
        meshObject(s, "Roof", &model.transform(), house.roof, m.house[1]);
        meshObject(s, "Trim", &model.transform(), house.trim, m.house[2]);
        game.pref_haus.emplace_back(&root);
    }
    for (const ForestModel& forest : meshes.forests) {
        eng::GameObject& root = s.createTemplate("Forest");
        root.transform().setLocalScale({forest.size.x, 1, 1});
        eng::GameObject& model = s.create("Model", &root.transform());
        model.transform().setLocalPosition({0, kRootToGround, 0});
        for (const ForestChunk& chunk : forest.chunks) {
            if (chunk.needles)
                meshObject(s, "Needles", &model.transform(), chunk.needles, m.tree[0]);
            if (chunk.leaves) meshObject(s, "Leaves", &model.transform(), chunk.leaves, m.tree[1]);
            meshObject(s, "Wood", &model.transform(), chunk.wood, m.tree[2]);
        }
        game.pref_forest.emplace_back(&root);
    }
    std::vector<eng::Ref<eng::GameObject>>* ends[] = {&game.pref_end, &game.pref_endHouse,
                                                      &game.pref_endForest};
    for (int kind = 0; kind < kEndPieceKinds; ++kind) {
        const ScenePiece& piece = meshes.endPieces[static_cast<size_t>(kind)];
        eng::GameObject& root = s.createTemplate("End");
        root.transform().setLocalScale({1, 1, piece.size.z});
        meshObject(s, "Model", &root.transform(), piece.mesh, m.scenery, {0, kRootToGround, 0});
        ends[kind]->emplace_back(&root);
    }
}

// The pull zone's look: a soft field on the ground over the zone's reach, rings that close in
// on its centre and specks drawn in with them (the beach colours them). Under the zone, so it
// follows its place, size and activation.
eng::ParticleEffect& addPullField(eng::Scene& s, eng::Transform& zone) {
    const GameMeshes& meshes = gameMeshes();
    eng::GameObject& fieldObject = s.create("Field", &zone);
    auto field = material("PullField", {0.3f, 0.85f, 1, 1});
    field->shading = eng::Material::Shading::Transparent;
    field->emission = {0.05f, 0.2f, 0.28f, 1};
    meshObject(s, "Disc", &fieldObject.transform(), meshes.pullField, field, {0, 0.04f, 0},
               {kPullZoneRadius, 1, kPullZoneRadius});
    auto& look = fieldObject.addComponent<anim_pullField>();
    for (int i = 0; i < anim_pullField::kRings; ++i) {
        auto ring = material("PullRing" + std::to_string(i), {0.5f, 0.95f, 1, 0});
        ring->shading = eng::Material::Shading::Transparent;
        ring->emission = {0.15f, 0.4f, 0.5f, 1};
        eng::GameObject& r = meshObject(s, "Ring", &fieldObject.transform(), meshes.pullRing, ring,
                                        {0, 0.06f + 0.01f * static_cast<float>(i), 0},
                                        {kPullZoneRadius, 1, kPullZoneRadius});
        look.tr_rings.emplace_back(&r.transform());
        look.mat_rings.push_back(ring);
    }
    look.fl_radius = kPullZoneRadius;
    // Specks streaming in from the rim, a little above the sand so that none sinks into it.
    eng::ParticleEffect& specks = effect(s, "Suction", fieldObject.transform(), {0, 0.5f, 0},
                                         Effect::Suction, {0.6f, 0.95f, 1, 1});
    specks.looping = true;
    specks.playOnAwake = true;
    return specks;
}

// The growth's burst: gold stars thrown up and out from the machine, around it rather than
// over it, so the pop shows.
eng::ParticleEffect& addGrowthBurst(eng::Scene& s, eng::Transform& machine) {
    return effect(s, "GrowthBurst", machine, {0, 1.5f, kMachineModelShift}, Effect::Sparkle,
                  {1, 0.9f, 0.45f, 1});
}

// What of the machine the rest of the scene dresses: the model the skins go on, and its dust and
// the pull zone's glints, which the beach colours.
struct MachineParts {
    eng::Transform& model;
    eng::ParticleEffect& dust;
    eng::ParticleEffect& glints;
};

MachineParts addMachine(eng::Scene& s, scr_Game& game) {
    const GameMeshes& meshes = gameMeshes();
    eng::GameObject& machine = s.create("Player");
    machine.setTag("Player");
    machine.setLayer(kLayerMachine);
    machine.transform().setLocalPosition(kMachineStart);
    machine.transform().setLocalScale(kMachineScale);
    machine.addComponent<eng::RigidBody>().setKinematic(true);
    auto& player = machine.addComponent<scr_Player>();
    // The machine's origin is near its front, so that the pull zone's centre, a fixed distance
    // ahead of it, stays in front of the intake however big the machine grows. The box pushes
    // the balls; the wider trigger meets balls, stop lines and hazards.
    player.box_ = &addBox(machine, {4, 4, 5.4f}, {0, 2, kMachineModelShift});
    // A smooth blade: balls slide along it into the heap rather than being dragged aside.
    player.box_->setFriction(0);
    // The trigger reaches over the whole intake, so that at a stop line it flings the heap.
    constexpr float triggerBack = kMachineModelShift - 2.85f;
    constexpr float triggerFront = kIntakeBladeFront + kIntakeLength + 0.65f;
    addBox(machine, {kIntakeWidth + 0.4f, 4.4f, triggerFront - triggerBack},
           {0, 2.2f, (triggerFront + triggerBack) / 2}, true);
    // The intake is wider than the body: its back wall pushes, its side plates hold the heap in
    // front of it, and its hood keeps the heap on the ground, where the wall pushes it.
    constexpr float half = kIntakeWidth / 2;
    addBox(machine, {kIntakeWidth, 4, 0.6f}, {0, 2, kIntakeBladeFront - 0.3f}).setFriction(0);
    for (const float side : {-1.0f, 1.0f})
        addBox(machine, {0.4f, 4, kIntakeLength}, {side * half, 2, kIntakeCentre}).setFriction(0);
    addBox(machine, {kIntakeWidth, 0.4f, kIntakeLength}, {0, kIntakeHoodHeight, kIntakeCentre})
        .setFriction(0);
    machine.addComponent<eng::BlobShadow>().radius = 3.2f;

    eng::GameObject& trailObject = s.create("Trail", &machine.transform());
    trailObject.transform().setLocalPosition({0, 0.4f, kMachineModelShift - 2.6f});
    auto& trail = trailObject.addComponent<eng::Trail>();
    trail.lifetime = 0.45f;
    trail.startWidth = 3.2f;
    trail.endWidth = 0.6f;
    trail.emitting = true;  // a soft trail from the start; stop lines switch it off
    player.trail = &trail;
    player.c_trail2 = {1, 1, 1, 1};

    eng::ParticleEffect& dust =
        effect(s, "Dust", machine.transform(), {0, 0.2f, kMachineModelShift - 2.4f}, Effect::Dust,
               {0.95f, 0.88f, 0.72f, 1});
    dust.looping = true;
    dust.playOnAwake = true;
    player.staub_par = &dust.transform();

    // The third child is the body's renderer that a perfect stage paints with the star
    // material: a coat a little larger than the body of the skin worn (the shop puts the skins
    // on the machine), drawing nothing until then.
    eng::GameObject& coat =
        meshObject(s, "StarCoat", &machine.transform(), meshes.machineBody, nullptr,
                   {0, -0.04f, kMachineModelShift}, Vec3(kStarCoatGrowth));
    // The skins go on the model, which pops with the coat as the machine grows; the machine's own
    // scale is its size.
    eng::GameObject& model = s.create("Model", &machine.transform());
    auto& pop = machine.addComponent<anim_sizePop>();
    pop.tr_parts = {&coat.transform(), &model.transform()};
    pop.ps_burst = &addGrowthBurst(s, machine.transform());
    machine.addComponent<FlingTrails>();
    machine.addComponent<CameraFeel>();

    eng::GameObject& zone = s.create("PullZone");
    zone.setLayer(kLayerPull);
    zone.transform().setLocalPosition(kMachineStart + Vec3(0, 0, scr_Player::kPullZoneAhead));
    zone.transform().setLocalScale(kMachineScale);
    auto& sphere = zone.addComponent<eng::SphereVolume>();
    sphere.setRadius(kPullZoneRadius);
    sphere.setTrigger(true);
    zone.addComponent<scr_Staubsauger>();
    eng::ParticleEffect& glints = addPullField(s, zone.transform());
    player.tr_targetStaubsauger = &zone.transform();
    player.scr_game = &game;
    return {model.transform(), dust, glints};
}

// The beach's look turns the sun.
void addWorld(eng::Scene& s, scr_Game& game, const TrackMaterials& m, const MachineParts& machine) {
    eng::GameObject& sun = s.create("Sun");
    addBeachLook(s, sun.addComponent<eng::DirectionalLight>(), game.mat_ground, m.wall,
                 machine.dust, machine.glints);

    meshObject(s, "Water", nullptr, gameMeshes().waterSurface, game.mat_water,
               {0, kWaterLevel, 700}, {900, 1, 1800});
}

}  // namespace

void addCameraRig(eng::Scene& s) {
    // The rig stands where the machine starts; the camera behind and above it at the offset the
    // machine then keeps, further back on a tall screen.
    eng::GameObject& rig = s.create("CameraRig");
    rig.transform().setLocalPosition(kMachineStart);
    eng::Camera& camera = addMainCamera(s, kCameraOffset, kCameraEuler, &rig.transform());
    camera.farClip = 700;
    camera.transform().setInterpolateDrawing(true);  // it follows the machine step by step
}

eng::Transform& addTrack(eng::Scene& s, scr_Game& game, scr_Perm& perm) {
    const TrackMaterials m = makeMaterials(game);
    wireBeachTextures(perm, m);
    game.pref_stage = &makeStageTemplate(s, game, m);
    addPatternTemplates(s, game, m);
    addSceneryTemplates(s, game, m);
    const MachineParts machine = addMachine(s, game);
    addWorld(s, game, m, machine);

    eng::GameObject& star = s.create("StarMaterial");
    star.addComponent<scr_Material>().mat_starPlayer = m.star;
    return machine.model;
}

}  // namespace ruzar
