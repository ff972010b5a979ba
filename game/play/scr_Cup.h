#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/particle_effect.h"
#include "engine/ui/text.h"

namespace ruzar {

// The cup at the end of a stage: while its one-second counting window is open it counts the
// balls that drop in, then judges: too few and the run is lost; enough and the bridge swings
// open, the machine grows and drives on; all of them and the stage is perfect. The bonus line
// (the last cup of every fifth level) never fails and pays a gem per ball.
class scr_Cup final : public eng::Behaviour<scr_Cup> {
  public:
    eng::Ref<eng::Transform> tr_bridge;
    eng::Ref<eng::Text> txt_ballCount;
    std::vector<eng::Ref<eng::ParticleEffect>> ps;
    int i_ballMax = 0;
    int i_ballNeed = 0;
    int i_ballCount = 0;
    bool bl_check = false;
    float fl_delta = 0;
    bool bl_rotate = false;
    eng::Ref<eng::ParticleEffect> psHell;
    bool bl_bonusLine = false;
    eng::Ref<eng::Text> txt_gemsOut;
    eng::Ref<eng::Text> txt_gems;
    eng::Ref<eng::Transform> tr_L;
    eng::Ref<eng::Transform> tr_R;
    eng::Ref<eng::Transform> stop;
    bool red = false;
    bool bl_bridgeBounceAnim = false;
    eng::Vec3 v3_up{1, 1.1f, 1.1f};
    eng::Vec3 v3_down{1, 1, 1};
    bool bl_up = true;

    void Init(int max);

    void onStart() override;
    void onFrame() override;
    void onAfterFrame() override;
    void onTriggerEnter(eng::Component& other) override;
    void onTriggerLeave(eng::Component& other) override;

    void fields(eng::FieldVisitor& v) override;

  private:
    void CheckBridge();
    void BridgeRotate();
    void showCount();
};

}  // namespace ruzar
