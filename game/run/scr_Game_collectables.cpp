// A stage's contents: a random ball pattern, mirrored and/or reversed, its enemies thinned to
// the level's budget, its plain children turned into physics balls of one size.
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "game/ground/physics_layers.h"
#include "game/profile/scr_Perm.h"
#include "game/run/scr_Game.h"

namespace ruzar {

namespace {
constexpr float kPatternHeight = 1.0f;

// Matches anywhere in the name and is case-sensitive, so extra text around the marker does no
// harm.
bool nameHas(const eng::GameObject& go, std::string_view marker) {
    return go.name().find(marker) != std::string::npos;
}

// A half turn about the vertical axis with no tilt: the object faces -z, towards the player.
void faceTowardsPlayer(eng::Transform& t) {
    // Sets the world rotation, so a half turn of the pattern's root does not add to it.
    t.setRotation(eng::fromEuler({0, 180, 0}));
}

std::vector<eng::GameObject*> directChildren(eng::Transform& root) {
    std::vector<eng::GameObject*> out;
    for (eng::Transform* c : root.children()) out.push_back(&c->gameObject());
    return out;
}
}  // namespace

const std::vector<eng::Ref<eng::GameObject>>& scr_Game::patternsForStage(int i) const {
    switch (i) {
        case 0:
            return obj_balls1;
        case 1:
            return obj_balls2;
        case 2:
            return obj_balls3;
        case 3:
            return obj_balls4;
        // Stage index 4 and all higher ones share the last list.
        default:
            return obj_balls5;
    }
}

// Needs SpawnStage(i) to have run, since the pattern is placed at the z it left in v3_spawnPos.
// Returns the number of balls, which Build hands to the stage's cup.
int scr_Game::SpawnCollectables(int i) {
    eng::Random& random = scene().engine().random();
    const auto& patterns = patternsForStage(i);
    const int pick = random.range(0, static_cast<int>(patterns.size()));
    eng::GameObject& root = scene().instantiate(*patterns[static_cast<size_t>(pick)]);
    tr = &root.transform();
    v3_spawnPos.y = kPatternHeight;
    const bool bonus = CheckLastStage(i);

    for (eng::MeshFilter* filter : root.getComponentsInChildren<eng::MeshFilter>()) {
        eng::GameObject& part = filter->gameObject();
        if (part.compareTag("Enemy") || part.compareTag("BOOM") || part.compareTag("Deko"))
            continue;
        if (bonus) {
            filter->mesh = ms_crystal;
            part.getComponent<eng::MeshRenderer>()->material = mat_crystal;
        } else {
            // The result of CheckMesh is used as an index unchecked, so it must lie within the
            // mesh list.
            filter->mesh = mesh[static_cast<size_t>(scr_Perm::CheckMesh())];
        }
    }

    scr_Perm::CalculateEnemies();
    const std::vector<eng::GameObject*> children = directChildren(root.transform());
    std::vector<eng::GameObject*> candidates;
    for (eng::GameObject* child : children) {
        if (!child->compareTag("Enemy")) continue;
        // Every direct enemy child starts switched off, and the draw below switches some back on.
        // Those whose name matches no entry of scr_Perm::type are not candidates and stay off.
        child->setActive(false);
        for (const std::string& kind : scr_Perm::type)
            if (nameHas(*child, kind)) {
                candidates.push_back(child);
                // Stops at the first match, so a name that fits two kinds is not entered twice.
                break;
            }
    }
    // The budget cannot exceed the candidates: 5 wanted with 3 available gives 3. This keeps the
    // draw below from running on an empty list, and the lowered value stays in scr_Perm.
    scr_Perm::i_enemies = std::min(scr_Perm::i_enemies, static_cast<int>(candidates.size()));
    for (int n = 0; n < scr_Perm::i_enemies; ++n) {
        const int index = random.range(0, static_cast<int>(candidates.size()));
        candidates[static_cast<size_t>(index)]->setActive(true);
        // Removing the drawn enemy makes the draw one without repeats, so the loop activates
        // exactly i_enemies different children.
        candidates.erase(candidates.begin() + index);
    }

    // The bonus line pays a gem per ball: its crystal balls stay for the machine to sweep in,
    // only the hazards go.
    if (bonus)
        for (eng::GameObject* child : children)
            if (child->compareTag("Enemy") || child->compareTag("BOOM")) child->setActive(false);

    root.transform().setPosition({v3_spawnPos.x, kPatternHeight, v3_spawnPos.z});

    // Two independent draws give four variants of a pattern. A child at x = 2.5 moves to -2.5 when
    // mirrored; if the root is reversed too, it is back at 2.5 across the track but at the
    // opposite z.
    const float mirror = random.range(0, 2) == 1 ? 1.0f : -1.0f;
    const bool reversed = random.range(0, 2) == 0;
    if (reversed) {
        root.transform().setLocalEulerAngles({0, -180, 0});
        // The root's half turn also turned the children, so they are faced back; Enemy2 objects
        // keep the turn.
        for (eng::GameObject* child : children)
            if (!nameHas(*child, "Enemy2")) faceTowardsPlayer(child->transform());
    }
    for (eng::GameObject* child : children)
        if (child->compareTag("Enemy") && !nameHas(*child, "Enemy2"))
            faceTowardsPlayer(child->transform());

    int balls = 0;
    for (eng::GameObject* child : children) {
        // What is neither enemy nor BOOM counts as a ball and must carry a RigidBody, because the
        // pointer is used unchecked.
        if (!child->compareTag("Enemy") && !child->compareTag("BOOM")) {
            child->setTag("Ball");
            child->setLayer(kLayerLoose);
            child->transform().setLocalScale(eng::Vec3(fl_ballSize));
            eng::RigidBody* body = child->getComponent<eng::RigidBody>();
            body->setCollisionDetection(eng::CollisionDetection::Discrete);
            body->setMass(0);
            body->setDrag(0);
            body->setAngularDrag(0);
            body->setUseGravity(true);
            body->setInterpolation(eng::Interpolation::None);
            ++balls;
        }
        eng::Vec3 local = child->transform().localPosition();
        // Hazards are mirrored along with the balls, which keeps the pattern's layout intact.
        local.x *= mirror;
        child->transform().setLocalPosition(local);
    }
    for (eng::GameObject* child : children)
        if (nameHas(*child, "Enemy3")) {
            // Reads the position afresh, so the mirrored x from the loop above is kept and only
            // the height changes.
            eng::Vec3 local = child->transform().localPosition();
            local.y = 0.5f;
            child->transform().setLocalPosition(local);
        }

    // Comes after the pattern is placed, because SpawnEndPiece moves v3_spawnPos on to the end
    // piece.
    if (i == scr_Perm::i_stages - 1) SpawnEndPiece();
    return balls;
}

}  // namespace ruzar
