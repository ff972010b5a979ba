/*
 * Keeps a label in the world from filling too much of the screen, and fades it once the machine
 * has gone past. Each frame the scale is worked out afresh from the one noted at the start, then a
 * single alpha is written to the texts and their outlines.
 */
#include "game/presentation/world_label_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "engine/ui/canvas.h"
#include "game/play/scr_Player.h"
#include "game/run/scr_Game.h"

namespace ruzar {

void WorldLabelFit::fields(eng::FieldVisitor& v) {
    v.visit("maxScreenShare", maxScreenShare);
    v.visit("height", height);
    v.visit("texts", texts);
}

float WorldLabelFit::fitScale(float worldHeight, float distance, float fovDegrees, float maxShare) {
    // The view's height at that distance: 20 away with a 60 degree field shows 23.1 units, so a
    // share of 0.1 allows 2.31 and a label 4 high is scaled by 0.58. The floor on the distance
    // keeps the scale above zero for a label behind the camera.
    const float visible = 2 * std::max(distance, 1e-3f) * std::tan(glm::radians(fovDegrees) * 0.5f);
    return std::min(1.0f, maxShare * visible / worldHeight);
}

void WorldLabelFit::onStart() {
    fullScale_ = transform().localScale();
}

void WorldLabelFit::onAfterFrame() {
    const eng::Canvas* canvas = gameObject().getComponent<eng::Canvas>();
    const eng::RenderWorld* world = scene().engine().module<eng::RenderWorld>();
    const eng::Camera* camera = world ? world->mainCamera() : nullptr;
    if (canvas && camera) {
        const eng::Transform& eye = camera->transform();
        // Depth along the view axis, not the straight-line distance, since depth sets the size in
        // perspective.
        const float distance = glm::dot(transform().position() - eye.position(), eye.forward());
        const eng::Transform* parent = transform().parent();
        // Measured at the full scale; using the current one would feed each frame's shrinking into
        // the next.
        const float worldHeight = height * canvas->worldUnitsPerUnit * fullScale_.y *
                                  (parent ? parent->lossyScale().y : 1.0f);
        transform().setLocalScale(
            fullScale_ * fitScale(worldHeight, distance, camera->fieldOfView, maxScreenShare));
    }

    const bool panelShown = (scr_Game::obj_winS && scr_Game::obj_winS->activeInHierarchy()) ||
                            (scr_Game::obj_failS && scr_Game::obj_failS->activeInHierarchy());
    const bool passed = scr_Player::tr && scr_Player::tr->position().z > transform().position().z;
    const float dt = scene().engine().time().deltaTime;
    // Fades out over kFadeSeconds, but returns to full at once if the machine is no longer ahead.
    alpha_ = passed ? std::max(0.0f, alpha_ - dt / kFadeSeconds) : 1.0f;
    // A panel hides the label without touching alpha_, so the fade carries on underneath.
    const float shown = panelShown ? 0.0f : alpha_;
    for (const eng::Ref<eng::Text>& t : texts) {
        if (!t) continue;
        t->color.a = shown;
        t->outlineColor.a = shown;
    }
}

}  // namespace ruzar
