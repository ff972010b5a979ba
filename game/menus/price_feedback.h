#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/color.h"
#include "engine/core/game_object.h"

namespace ruzar {

// The shop's page button when it shows a price the gem balance cannot pay: its face greys, and
// a tap shakes it side to side for a moment and plays `ac_denied`. The shop itself still decides
// the click (it buys nothing then); this only tells the player why nothing happened. The price
// is the number on the button's label (child 0) while its gem icon (child 1) shows.
class PriceFeedback final : public eng::Behaviour<PriceFeedback> {
  public:
    static constexpr float kShakeSeconds = 0.35f;
    static constexpr float kShakeUnits = 14;  // the widest swing, in interface units
    static constexpr float kShakeHz = 16;

    eng::Color c_affordable{1, 1, 1, 1};
    eng::Color c_tooDear{0.6f, 0.6f, 0.64f, 1};
    std::shared_ptr<eng::AudioClip> ac_denied;

    void onFrame() override;
    void onPointerUp() override;
    void fields(eng::FieldVisitor& v) override;

    // The price the button shows, or -1 when it shows none (an owned skin's "SELECT").
    int shownPrice() const;

  private:
    bool tooDear() const;

    float shaking_ = -1;  // seconds into the shake, or -1
    float restX_ = 0;
};

}  // namespace ruzar
