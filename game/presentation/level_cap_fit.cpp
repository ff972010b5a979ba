/*
 * Narrows the cap to a square when its first label is all digits, and gives all its labels the
 * number font size; other labels leave it untouched.
 */
#include "game/presentation/level_cap_fit.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ruzar {

void LevelCapFit::onStart() {
    std::vector<eng::Text*> labels = img_cap->gameObject().getComponentsInChildren<eng::Text>();
    if (labels.empty()) return;
    const std::string& label = labels.front()->text;
    // all_of is true for an empty string, hence the separate test.
    const bool number =
        !label.empty() && std::all_of(label.begin(), label.end(),
                                      [](unsigned char c) { return std::isdigit(c) != 0; });
    if (!number) return;
    eng::RectTransform& rect = *img_cap->gameObject().getComponent<eng::RectTransform>();
    // Taken before the width is overwritten. A 160 by 80 cap loses 80 and moves 40 to the left.
    const float shrink = rect.sizeDelta.x - rect.sizeDelta.y;
    rect.sizeDelta.x = rect.sizeDelta.y;
    eng::Vec3 at = img_cap->transform().localPosition();
    at.x -= shrink * 0.5f;  // the inner edge stays where the bar put it
    img_cap->transform().setLocalPosition(at);
    for (eng::Text* t : labels) t->fontSize = numberFontSize;
}

}  // namespace ruzar
