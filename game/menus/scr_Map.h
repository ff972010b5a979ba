#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/launch_values.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ruzar {

// The beach map: objects the player unlocks one after the other with gems, in a fixed order.
// Its progress is part of the profile.
class scr_Map final : public eng::Behaviour<scr_Map> {
  public:
    static inline int index = 0;     // map objects unlocked; the next one to unlock
    static inline bool max = false;  // every map object is unlocked

    // The price ladder, also the map marker's thresholds on the title screen.
    static constexpr int cost(int objectIndex) {
        return objectIndex == 0 ? 25 : objectIndex == 1 ? 100 : 300;
    }
    static constexpr eng::Color kAffordable{1, 1, 1, 1};
    static constexpr eng::Color kTooDear{0.6f, 0.6f, 0.64f, 1};

    std::vector<eng::Ref<eng::GameObject>> allobjects;  // in unlocking order
    eng::Ref<eng::Text> txt_cost;                       // the price, or "max"
    eng::Ref<eng::Text> txt_gems, txt_gemsOut;
    eng::Ref<eng::Button> but_Buy;

    void onStart() override { Check(); }

    // Bound to the buy button: unlocks the next object if the gems suffice, and saves.
    void Buy();
    // Bound to the back button: returns to the game scene.
    void Back();

    void fields(eng::FieldVisitor& v) override {
        v.visit("allobjects", allobjects);
        v.visit("txt_cost", txt_cost);
        v.visit("txt_gems", txt_gems);
        v.visit("txt_gemsOut", txt_gemsOut);
        v.visit("but_Buy", but_Buy);
        v.visit("i_cost", i_cost);
    }

  private:
    // Shows the unlocked objects, the balance and the next price.
    void Check();

    int i_cost = 0;

    // The statics' launch values, taken as the program starts.
    static inline const eng::LaunchValues launch_ = eng::LaunchValues(index, max);
};

}  // namespace ruzar
