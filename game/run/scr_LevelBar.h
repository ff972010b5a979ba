#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/launch_values.h"
#include "engine/ui/image.h"

namespace ruzar {

// The level bar of a run: a row of cells, one per stage, between a cap with the level being
// played and a cap with the next level (or "NEW BEACH"). A cell fills when its bridge opens.
class scr_LevelBar final : public eng::Behaviour<scr_LevelBar> {
  public:
    static constexpr float kCellSpacing = 40.0f;  // interface units
    static inline std::vector<eng::Ref<eng::Image>> img_levelS;

    eng::Ref<eng::Image> img_first;
    eng::Ref<eng::Image> img_last;
    eng::Ref<eng::GameObject> pref_levelImg;  // a cell; its first child is the "done" overlay

    void onStart() override;
    // Marks the stage just completed: the cell of stageNow - 1.
    static void ChangeStageColor();

    void fields(eng::FieldVisitor& v) override {
        v.visit("img_first", img_first);
        v.visit("img_last", img_last);
        v.visit("pref_levelImg", pref_levelImg);
        v.visit("img_level", img_level);
    }

  private:
    void LevelUI();
    static void setCapTexts(eng::Image& cap, const std::string& text);

    std::vector<eng::Ref<eng::Image>> img_level;

    // The statics' launch values, taken as the program starts.
    static inline const eng::LaunchValues launch_ = eng::LaunchValues(img_levelS);
};

}  // namespace ruzar
