/*
 * Builds the row of stage cells as the scene starts, places the two caps at its ends and labels
 * them with level numbers. LevelUI reads the stage count from scr_Perm, so that has to be set
 * before onStart. The finished row is copied to a static list, through which ChangeStageColor can
 * mark a cell without an instance.
 */
#include "game/run/scr_LevelBar.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/profile/scr_Perm.h"
#include "game/run/scr_Game.h"

namespace ruzar {

namespace {
float widthOf(const eng::Image& image) {
    const auto* rect = image.gameObject().getComponent<eng::RectTransform>();
    return rect ? rect->width() : 0.0f;
}
}  // namespace

void scr_LevelBar::onStart() {
    LevelUI();
    const int level = scr_Perm::i_level;
    // Level 0 is excluded, so the first level's far cap shows a number whatever LastLevelOfBeach
    // returns.
    const bool newBeachNext = scr_Perm::LastLevelOfBeach() && level != 0;
    // i_level counts from zero: at 0 the caps read 1 and 2.
    setCapTexts(*img_last, newBeachNext ? "NEW BEACH" : std::to_string(level + 2));
    setCapTexts(*img_first, std::to_string(level + 1));
}

void scr_LevelBar::LevelUI() {
    const int n = scr_Perm::i_stages;
    const int h = n / 2;
    eng::Transform& bar = transform();
    img_level.assign(static_cast<size_t>(n), nullptr);
    for (int i = 0; i < n; ++i) {
        eng::GameObject& cell = scene().instantiate(*pref_levelImg);
        img_level[static_cast<size_t>(i)] = cell.getComponent<eng::Image>();
        cell.transform().setParent(&bar, false);
        // Cells 40 apart, centred on 0.
        const float x = n % 2 == 1 ? kCellSpacing * static_cast<float>(i - h)
                                   : 20 - kCellSpacing * static_cast<float>(h) +
                                         kCellSpacing * static_cast<float>(i);
        cell.transform().setLocalPosition({x, 0, 0});
    }
    // front and back need at least one cell, so the stage count must be 1 or more.
    const float firstX = img_level.front()->transform().localPosition().x;
    const float lastX = img_level.back()->transform().localPosition().x;

    img_last->transform().setParent(&bar, false);
    img_last->transform().setLocalPosition({lastX + 20 + widthOf(*img_last) / 2, 0, 0});
    img_first->transform().setParent(&bar, false);
    img_first->transform().setLocalPosition({firstX - 20 - widthOf(*img_first) / 2, 0, 0});
    img_levelS = img_level;
}

void scr_LevelBar::setCapTexts(eng::Image& cap, const std::string& text) {
    eng::Transform* outer = cap.transform().child(0);
    outer->gameObject().getComponent<eng::Text>()->text = text;
    outer->child(0)->gameObject().getComponent<eng::Text>()->text = text;
}

void scr_LevelBar::ChangeStageColor() {
    // stageNow must be at least 1 here and no larger than the number of cells; outside that range,
    // at throws.
    const auto& cell = img_levelS.at(static_cast<size_t>(scr_Game::stageNow - 1));
    cell->transform().child(0)->gameObject().setActive(true);
}

}  // namespace ruzar
