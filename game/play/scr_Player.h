#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/launch_values.h"
#include "engine/physics/box_volume.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail.h"
#include "game/ground/reference_screen.h"

namespace ruzar {

class scr_Game;

// The machine: drives forward on its own, steers towards where the finger drags, pins itself to
// the ground, carries the pull zone ahead of it, leads the camera, grows between stages, halts
// at stop lines and flings the balls it holds into the cup. Its statics are the machine's
// shared state: the cups stop, grow, speed up and release it through them.
class scr_Player final : public eng::Behaviour<scr_Player> {
  public:
    // Tuning, read by the content that builds the machine, the cups that grow it and the bot.
    static constexpr float kSteerSensitivity = 8;    // pixels of drag per world unit, on the
                                                     // reference screen's width
    static constexpr float kPullZoneAhead = 4.5f;    // the pull zone's centre, ahead of the origin
    static constexpr float kStartScale = 1.8f;       // the machine's size as a run starts
    static constexpr float kHeightFactor = 0.6666f;  // its height, as a share of its size
    static constexpr float kStartSpeed = 50;         // top speed on the first stage
    // What each opened bridge adds: size, camera distance (a share of the start's), top speed.
    static constexpr float kSizeUpStep = 0.25f;
    static constexpr float kCameraBackStep = 0.1f;
    static constexpr float kSpeedUpStep = 5;
    static constexpr float kFinishSpeed = 140;  // the run past the last cup

    // The machine's scale at size `size`.
    static constexpr eng::Vec3 scaleAt(float size) { return {size, size * kHeightFactor, size}; }

    // Shared state (class-wide: survives scene loads; the start step resets what a run needs).
    static inline eng::Ref<eng::Transform> tr;
    static inline eng::Ref<eng::BoxVolume> box;
    static inline bool bl_move = false;
    static inline float rand = 0;
    static inline bool done = false;
    static inline bool perfect = false;
    static inline eng::Ref<eng::Transform> tr_targetStaubsaugerS;
    static inline float playerSpeed = kStartSpeed;
    static inline eng::Ref<eng::Trail> trailS;
    static inline bool bl_sizeUp = false;
    static inline float fl_scale = kStartScale;
    static inline float fl_camScale = 1;
    static inline eng::Ref<eng::MeshRenderer> mr;
    static inline std::shared_ptr<eng::Material> mat_normal;

    // Scene references and tuning.
    eng::Ref<eng::RigidBody> rb;
    eng::Ref<eng::Transform> tr_camera;
    eng::Ref<eng::BoxVolume> box_;
    eng::Vec3 v3_cameraDistance{0, 0, 0};
    eng::Vec3 v3_cameraDistanceTo{0, 0, 0};
    eng::Vec3 v3_move{0, 0, 0};
    float startInput = 0;
    eng::Ref<eng::Transform> tr_targetStaubsauger;
    float sens = kSteerSensitivity;
    eng::Ref<eng::Trail> trail;
    eng::Color c_trail2{1, 1, 1, 1};
    eng::Ref<scr_Game> scr_game;
    eng::Vec3 v3_camEndLook{-7.5f, 0, 0};
    float speedNow = 0;
    eng::Vec3 v3_{0, 5, 62};
    eng::Ref<eng::Transform> staub_par;
    eng::Vec3 v3_scaleTo{0, 0, 0};

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onTriggerEnter(eng::Component& other) override;
    void onTriggerStay(eng::Component& other) override;

    void fields(eng::FieldVisitor& v) override;

  private:
    void Restart();
    void SizeUp();
    void drive();
    void followCamera();

    // The statics' launch values, taken as the program starts.
    static inline const eng::LaunchValues launch_ =
        eng::LaunchValues(tr, box, bl_move, rand, done, perfect, tr_targetStaubsaugerS, playerSpeed,
                          trailS, bl_sizeUp, fl_scale, fl_camScale, mr, mat_normal);
};

}  // namespace ruzar
