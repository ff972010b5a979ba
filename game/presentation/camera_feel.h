#pragma once

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/presentation/machine_moments.h"

namespace ruzar {

// How the main camera answers the run, drawn on top of where the machine puts it
// (Camera::viewOffset): a short shake when the heap is flung and a firmer one on a perfect stage;
// while the machine grows the view keeps its distance, so the machine is seen to grow, and only
// then eases back to where the machine has put the camera.
// On the machine; it moves the scene's main camera.
class CameraFeel final : public eng::Behaviour<CameraFeel> {
  public:
    eng::Ref<eng::Camera> camera;  // the main camera, found at the start step

    void onStart() override;
    void onFrame() override;

    void fields(eng::FieldVisitor& v) override {
        v.visit("camera", camera);
        v.visit("fl_shake", fl_shake);
        v.visit("fl_shakeTime", fl_shakeTime);
        v.visit("v3_heldDistance", v3_heldDistance);
        v.visit("fl_release", fl_release);
    }

  private:
    MachineMoments moments_;
    float fl_shake = 0;                  // amplitude of the shake under way, world units
    float fl_shakeTime = 1;              // seconds since it began
    eng::Vec3 v3_heldDistance{0, 0, 0};  // the camera offset as the growth began
    float fl_release = -1;               // seconds since the growth ended; < 0: no hold under way
    bool bl_holding = false;             // a growth is under way
};

}  // namespace ruzar
