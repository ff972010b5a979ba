// The level builder: stages end to end along +z, each 12.5 % wider than the one before, with
// its cup, side pieces, stop line and scenery; the bonus stage on every fifth level.
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"
#include "game/ground/stage_layout.h"
#include "game/play/scr_Cup.h"
#include "game/profile/scr_Perm.h"
#include "game/run/scr_Game.h"

namespace ruzar {

namespace {

// Uses a drawn number as an index, so the list must hold at least one entry.
template <class T>
const T& pick(eng::Random& random, const std::vector<T>& list) {
    return list[static_cast<size_t>(random.range(0, static_cast<int>(list.size())))];
}

void setLocalZ(eng::Transform& t, float z) {
    eng::Vec3 p = t.localPosition();
    p.z = z;
    t.setLocalPosition(p);
}

// Multiplies the scale the transform already has, so a second call with the same factor widens it
// again.
void scaleLocalX(eng::Transform& t, float factor) {
    eng::Vec3 s = t.localScale();
    s.x *= factor;
    t.setLocalScale(s);
}

// Every live mesh renderer of `root` and its descendants takes the bonus look.
void applyBonusMaterials(eng::Transform& root, const std::shared_ptr<eng::Material>& ground,
                         const std::shared_ptr<eng::Material>& marking) {
    for (eng::MeshRenderer* r : root.gameObject().getComponentsInChildren<eng::MeshRenderer>()) {
        r->material = ground;
        if (r->gameObject().compareTag("bonuslinerand")) r->material = marking;
    }
}
}  // namespace

// The result is a count for the spawn loop and also selects the scenery: level 45 gives 1, level
// 75 gives 2, and level 90 gives 0 because SpawnForest takes over there.
int scr_Game::SpawnHouse() {
    const int level = scr_Perm::i_level;
    if (level >= 30 && level < 60) return 1;
    if (level >= 60 && level < 90) return 2;
    return 0;
}

int scr_Game::SpawnForest() {
    return scr_Perm::i_level >= 90 ? 2 : 0;
}

bool scr_Game::CheckLastStage(int i) {
    return i == scr_Perm::i_stages - 1 && scr_Perm::LastLevelOfBeach();
}

// The order in the loop matters: SpawnStage fills scr_cup[i] and moves v3_spawnPos.z,
// SpawnCollectables places the pattern at that z, and its ball count then goes to Init. The last
// SpawnCollectables call also adds the end piece.
void scr_Game::Build() {
    scr_cup.assign(static_cast<size_t>(scr_Perm::i_stages), nullptr);
    for (int i = 0; i < scr_Perm::i_stages; ++i) {
        SpawnStage(i);
        scr_Cup* cup = scr_cup[static_cast<size_t>(i)].get();
        cup->Init(SpawnCollectables(i));
    }
    SetEnvironment();
}

void scr_Game::SpawnStage(int i) {
    // Stage 0 has p = 1 and keeps the base track width; each later stage applies the growth factor
    // once more.
    const float p = std::pow(kWidthGrowth, static_cast<float>(i));
    eng::Scene& s = scene();
    eng::Transform& stage = s.instantiate(*pref_stage).transform();

    // Two houses or two forests take up both sides, so the islands appear only below level 60.
    if (SpawnHouse() != 2 && SpawnForest() != 2) {
        eng::Transform& deko = s.instantiate(*pick(s.engine().random(), pref_deko)).transform();
        deko.setParent(&stage, false);
        deko.setLocalPosition({0, kRootToGround + kWaterLevel, 0});
        // Its two sides stand on the stage's edges, so the islands keep close to the rails
        // however wide the stage is.
        const float edge = stageWidth(i) / 2;
        deko.child(0)->setLocalPosition({-edge, 0, 0});
        deko.child(1)->setLocalPosition({edge, 0, 0});
    }
    // Side pieces alternate sides, the first on -x; the second is turned to face the track.
    float side = 1;
    for (int j = 0; j < SpawnHouse(); ++j) {
        eng::Transform& house = s.instantiate(*pick(s.engine().random(), pref_haus)).transform();
        house.setParent(&stage, false);
        const float width = house.localScale().x;
        // Half the track plus half the piece puts the inner edge on the track's edge: a track 10
        // wide and a piece 4 wide give a centre 7 out, covering 5 to 9. Houses stand a further
        // kHouseClearance / 2 away.
        house.setLocalPosition({-side * (kHouseClearance + kTrackWidth * p + width) / 2, 0, 0});
        if (j == 1) house.setLocalEulerAngles({0, 180, 0});
        side = -side;
    }
    for (int j = 0; j < SpawnForest(); ++j) {
        eng::Transform& forest = s.instantiate(*pick(s.engine().random(), pref_forest)).transform();
        forest.setParent(&stage, false);
        const float width = forest.localScale().x;
        forest.setLocalPosition({-side * (kTrackWidth * p + width) / 2, 0, 0});
        if (j == 1) forest.setLocalEulerAngles({0, 180, 0});
        side = -side;
    }

    // These children are found by position, so the template must keep its first four in this
    // order.
    eng::Transform& ground = *stage.child(0);
    eng::Transform& cupObject = *stage.child(1);
    eng::Transform& child2 = *stage.child(2);
    eng::Transform& child3 = *stage.child(3);
    eng::Transform& farPost = *child3.child(0);
    scr_Cup* cup = cupObject.gameObject().getComponent<scr_Cup>();
    scr_cup[static_cast<size_t>(i)] = cup;

    // Kept from before the extension because the side pieces are stretched by length /
    // templateLength below: 100 extended by 20 gives a factor of 1.2.
    const float templateLength = ground.localScale().z;
    eng::Vec3 groundScale = ground.localScale();
    groundScale.z += kGroundExtension;
    ground.setLocalScale(groundScale);
    const float length = templateLength + kGroundExtension;

    // Positions are centres. With both grounds 120 long, the previous centre at 60 and a gap of
    // 10, the new centre is 60 + 60 + 60 + 10 = 190. tr_preStage must still be the previous ground
    // here.
    const float z = i == 0 ? kFirstGroundStart + length / 2
                           : v3_spawnPos.z + tr_preStage->localScale().z / 2 + length / 2 + kGap;
    v3_spawnPos.z = z;
    v3_spawnPos.y = kStageHeight;
    stage.setPosition({v3_spawnPos.x, kStageHeight, z});

    ground.setLocalScale({kTrackWidth * p, groundScale.y, groundScale.z});
    // The root lies at the ground's centre, so length / 2 is the far end.
    setLocalZ(cupObject, length / 2 + kCupBeyondEnd);
    setLocalZ(farPost, length / 2 + kFarPostBeyondEnd);
    setLocalZ(child2, length / 2 - kStopLineBeforeEnd);

    const eng::Vec3 d{-ground.localScale().x / 2, 0, 0};
    cup->tr_L->setLocalPosition(cup->tr_L->localPosition() + d);
    cup->tr_R->setLocalPosition(cup->tr_R->localPosition() - d);
    for (eng::Transform* sidePiece : {cup->tr_L.get(), cup->tr_R.get()}) {
        eng::Vec3 sc = sidePiece->localScale();
        sc.z *= length / templateLength;
        sidePiece->setLocalScale(sc);
    }
    cup->stop->setLocalScale({kTrackWidth * p, 50, 150});

    // The far post's own first child keeps its world size while the gap pieces widen.
    farPost.child(0)->setParent(&stage, true);
    // The detached child is picked up again below as the stage's last child, so nothing else may
    // be parented to the stage in between.
    scaleLocalX(cupObject, p);
    scaleLocalX(child3, p);
    stage.child(stage.childCount() - 1)->setParent(&farPost, true);

    // From here on the next stage, or the end piece, measures its distance from this ground.
    tr_preStage = &ground;

    if (CheckLastStage(i)) {
        cup->bl_bonusLine = true;
        for (eng::Transform* part : {&ground, cup->tr_L.get(), cup->tr_R.get()})
            applyBonusMaterials(*part, mat_bonusLineGround, mat_bonusLineMarkierung);
    }
}

void scr_Game::SpawnEndPiece() {
    const auto& pieces = SpawnHouse() == 1 || SpawnHouse() == 2
                             ? pref_endHouse
                             : (SpawnForest() != 0 ? pref_endForest : pref_end);
    eng::Transform& end = scene().instantiate(*pick(scene().engine().random(), pieces)).transform();
    tr_temp = &end;
    // The same centre-to-centre sum as between stages, with v3_spawnPos.z still at the last
    // stage's centre.
    const float z = v3_spawnPos.z + tr_preStage->localScale().z / 2 + end.localScale().z / 2 + kGap;
    v3_spawnPos.z = z;
    v3_spawnPos.y = kStageHeight;
    end.setPosition({v3_spawnPos.x, kStageHeight, z});
}

}  // namespace ruzar
