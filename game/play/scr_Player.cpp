/*
 * Turns pointer input into motion and publishes the machine's state in statics that other classes
 * can write. onFrame records the steering target, starts the run on a press and advances growth;
 * onPhysicsStep applies the target to the body and then places the camera. A stop line clears
 * bl_move and hands over to the current cup through bl_check. Once bl_sizeUp is set, SizeUp runs
 * each frame until scale and camera arrive, then sets bl_move again.
 */
#include "game/play/scr_Player.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/physics/volume.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "engine/ui/interface.h"
#include "game/ground/physics_layers.h"
#include "game/play/scr_Cup.h"
#include "game/profile/scr_Perm.h"
#include "game/run/scr_Game.h"
#include "game/run/scr_PlaySounds.h"

namespace ruzar {

namespace {
constexpr float kSteerGainPerStep = 1000.0f;  // times the step length: 20 per second at 0.02 s
constexpr float kGrowRate = 2.0f;             // scale units per second
constexpr float kCameraGrowRate = 12.0f;      // offset units per second
constexpr float kCameraEndTurnRate = 12.0f;   // degrees per second
}  // namespace

void scr_Player::fields(eng::FieldVisitor& v) {
    v.visit("rb", rb);
    v.visit("tr_camera", tr_camera);
    v.visit("box_", box_);
    v.visit("v3_cameraDistance", v3_cameraDistance);
    v.visit("v3_cameraDistanceTo", v3_cameraDistanceTo);
    v.visit("v3_move", v3_move);
    v.visit("startInput", startInput);
    v.visit("tr_targetStaubsauger", tr_targetStaubsauger);
    v.visit("sens", sens);
    v.visit("trail", trail);
    v.visit("c_trail2", c_trail2);
    v.visit("scr_game", scr_game);
    v.visit("v3_camEndLook", v3_camEndLook);
    v.visit("speedNow", speedNow);
    v.visit("v3_", v3_);
    v.visit("staub_par", staub_par);
    v.visit("v3_scaleTo", v3_scaleTo);
}

void scr_Player::onCreate() {
    // Set at creation because onStart already goes through the static tr.
    tr = &transform();
    tr_targetStaubsaugerS = tr_targetStaubsauger;
    scene().engine().time().targetFrameRate = 60;
}

void scr_Player::Restart() {
    done = false;
    bl_move = false;
    box = box_;
    fl_scale = kStartScale;
    fl_camScale = 1;
    bl_sizeUp = false;
    playerSpeed = kStartSpeed;
    scr_Perm::GetDifficulty();
}

void scr_Player::onStart() {
    Restart();
    mr = tr->child(2)->gameObject().getComponent<eng::MeshRenderer>();
    mat_normal = mr->material;
    rb = gameObject().getComponent<eng::RigidBody>();
    tr_camera = &eng::RenderWorld::of(*this)->mainCamera()->transform();
    // Points from camera to machine, hence the subtraction in followCamera. v3_cameraDistanceTo
    // keeps this start value, so fl_camScale always scales the starting offset and does not
    // compound.
    v3_cameraDistance = v3_cameraDistanceTo = tr->position() - tr_camera->position();

    trail->colorGradient.setKeys({{c_trail2, 0.0f}, {c_trail2, 1.0f}},
                                 {{0.15f, 0.0f}, {0.0f, 1.0f}});
    trailS = trail;
}

void scr_Player::onFrame() {
    const eng::Input& input = scene().engine().input();
    const float screenScale =
        static_cast<float>(input.screenWidth) / static_cast<float>(kReferenceScreenWidth);
    const float p = input.pointer.position.x;

    if (input.pointer.pressed) {
        // Steering is relative: the target starts where the machine stands at the press.
        startInput = p - rb->position().x * sens * screenScale;
        const eng::Interface* ui = scene().engine().module<eng::Interface>();
        const eng::EventSystem* events = ui ? ui->eventSystem() : nullptr;
        // A press taken by the interface still resets startInput but does not start the run.
        const bool interfaceTookIt = events && events->selected();
        if (!interfaceTookIt && !scr_Game::bl_start) scr_game->GameStart();
    }
    // With sens 8 on a screen of the reference width, a press at pixel 500 with the machine at x 2
    // stores 484; dragging to 516 gives (516 - 484) / 8 = 4, which is then limited to rand on
    // either side.
    if (input.pointer.held)
        v3_move.x = std::clamp((p - startInput) / sens / screenScale, -rand, rand);

    if (bl_sizeUp) SizeUp();
}

void scr_Player::onPhysicsStep() {
    if (scr_Game::bl_start) drive();
    followCamera();
}

void scr_Player::drive() {
    const float dt = scene().engine().time().fixedDeltaTime;
    const eng::Vec3 position = rb->position();
    // At a step of 0.02 s the factor is 20, so a gap of 1 unit gives 20 units per second and
    // closes by 0.4 in that step. The z part is overwritten below.
    eng::Vec3 velocity = (v3_move - position) * (dt * kSteerGainPerStep);
    // The ramp counts steps, not time, and may end one increment above the top speed.
    if (bl_move && speedNow < playerSpeed) speedNow += playerSpeed / 50;
    // Sideways steering goes on while the machine is halted; only the forward speed is cut.
    velocity.z = bl_move ? speedNow : 0;
    rb->setVelocity(velocity);
    const eng::Vec3 now = rb->position();
    rb->setPosition({now.x, 0, now.z});
    tr_targetStaubsauger->setPosition({now.x, 0, now.z + kPullZoneAhead});
}

void scr_Player::followCamera() {
    if (done) {
        const float dt = scene().engine().time().fixedDeltaTime;
        tr_camera->setLocalRotation(eng::rotateTowards(
            tr_camera->localRotation(), eng::fromEuler(v3_camEndLook), kCameraEndTurnRate * dt));
    } else {
        tr_camera->setPosition(tr->position() - v3_cameraDistance);
    }
}

void scr_Player::SizeUp() {
    const float dt = scene().engine().time().deltaTime;
    v3_scaleTo = scaleAt(fl_scale);
    tr->setLocalScale(eng::moveTowards(tr->localScale(), v3_scaleTo, kGrowRate * dt));
    const eng::Vec3 cameraTarget = v3_cameraDistanceTo * fl_camScale;
    v3_cameraDistance = eng::moveTowards(v3_cameraDistance, cameraTarget, kCameraGrowRate * dt);

    // Both must arrive before the machine is released; whichever finishes first waits for the
    // other.
    if (eng::approxEqual(tr->localScale(), v3_scaleTo) &&
        eng::approxEqual(v3_cameraDistance, cameraTarget)) {
        bl_sizeUp = false;
        bl_move = true;
        trail->emitting = true;
        tr_targetStaubsauger->setLocalScale(tr->localScale());
        staub_par->setLocalScale(staub_par->localScale() + eng::Vec3(0.2f));
        // The stop line switched the zone off; growth brings it back only if perfect is set.
        if (perfect) tr_targetStaubsaugerS->gameObject().setActive(true);
    }
}

void scr_Player::onTriggerEnter(eng::Component& other) {
    eng::GameObject& hit = other.gameObject();
    if (hit.compareTag("Stop")) {
        scr_PlaySounds::Fling();  // the heap flies on into the cup
        // Makes the ramp in drive start from zero at the next release.
        speedNow = 0;
        trail->emitting = false;
        if (auto* stopBox = hit.getComponent<eng::BoxVolume>()) stopBox->setEnabled(false);
        box->setEnabled(false);
        bl_move = false;
        scr_Game::scr_cup.at(static_cast<size_t>(scr_Game::stageNow))->bl_check = true;
        // The zone overwrites ball velocities just as onTriggerStay does, so it has to be off for
        // the fling to take hold.
        tr_targetStaubsauger->gameObject().setActive(false);
    } else if (hit.compareTag("Ball")) {
        hit.setLayer(kLayerDefault);
    }
}

void scr_Player::onTriggerStay(eng::Component& other) {
    eng::GameObject& hit = other.gameObject();
    // Sets the velocity instead of adding to it, so repeated contacts hold a ball at v3_, by
    // default 5 up and 62 forward, without speeding it up further.
    if (!bl_move && hit.compareTag("Ball"))
        if (auto* body = hit.getComponent<eng::RigidBody>()) body->setVelocity(v3_);
}

}  // namespace ruzar
