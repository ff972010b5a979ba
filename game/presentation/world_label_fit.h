#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace ruzar {

// Keeps a world-space label (a cup's counter) readable without crowding the screen: it never
// stands taller on the screen than `maxScreenShare` of the screen's height however near the
// camera comes, fades out once the machine has driven past it, and hides while a result panel
// shows. Acts on its own object's scale and on the colours' alpha of `texts`.
class WorldLabelFit final : public eng::Behaviour<WorldLabelFit> {
  public:
    static constexpr float kFadeSeconds = 0.3f;

    float maxScreenShare = 0.07f;
    float height = 110;  // the label's height in canvas units
    std::vector<eng::Ref<eng::Text>> texts;

    void onStart() override;
    void onAfterFrame() override;
    void fields(eng::FieldVisitor& v) override;

    // The scale that keeps a label `worldHeight` tall, `distance` in front of a camera with a
    // vertical field of view of `fovDegrees`, within `maxShare` of the screen's height.
    static float fitScale(float worldHeight, float distance, float fovDegrees, float maxShare);

  private:
    eng::Vec3 fullScale_{1, 1, 1};
    float alpha_ = 1;
};

}  // namespace ruzar
