/*
 * Lists the buttons on screen that a tool could tap, working from a finished layout. Each
 * candidate has its action labels collected through the field visitor and its rectangle bounded in
 * screen pixels. Its centre is then hit-tested with the same buttonUnder that pointer routing
 * uses, so reachable agrees with where a press would go.
 */
#include "engine/ui/shown_buttons.h"

#include <limits>

#include "engine/core/action.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_dump.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_layout.h"

namespace eng {

namespace {

// The labels of every bound action among a component's fields (a button's own, or those of a
// press-feedback component beside it).
class ActionLabels final : public ReferenceVisitor {
  public:
    std::vector<std::string> labels;

    using ReferenceVisitor::visit;
    void visit(std::string_view, Action& action) override {
        // An action counts as bound when it has a target or an object; others add no label, and a
        // button left without labels is not listed.
        if (action.target || action.object) labels.push_back(action.label);
    }
};

}  // namespace

std::vector<ShownButton> shownButtons(const UiLayout& layout) {
    std::vector<ShownButton> shown;
    for (const UiCanvasLayout& canvas : layout.canvases()) {
        if (canvas.worldSpace) continue;
        for (size_t i = 0; i < canvas.elementCount; ++i) {
            const UiElement& e = layout.elements()[canvas.firstElement + i];
            const Button* button = e.object->getComponent<Button>();
            if (!button || !button->isLive() || !button->interactable) continue;
            ActionLabels actions;
            for (const auto& c : e.object->components()) c->fields(actions);
            if (actions.labels.empty()) continue;
            ShownButton b;
            b.actions = std::move(actions.labels);
            // The bounds start inside out, so the first corner replaces both.
            b.min = Vec2(std::numeric_limits<float>::max());
            b.max = Vec2(std::numeric_limits<float>::lowest());
            // Rotation can make a different corner the outermost one, so all four are transformed:
            // at scale 1, a 100 by 50 rectangle given a quarter turn is bounded as 50 by 100.
            for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
                const Vec4 p = e.toOutput * Vec4(e.rectMin + e.rectSize * corner, 0, 1);
                b.min = glm::min(b.min, Vec2(p.x, p.y));
                b.max = glm::max(b.max, Vec2(p.x, p.y));
            }
            // Written as a negated test so that a NaN extent is skipped as well as one under a
            // pixel.
            if (!(b.max.x - b.min.x >= 1 && b.max.y - b.min.y >= 1)) continue;  // not grown yet
            GameObject* hit = layout.hit((b.min + b.max) * 0.5f);
            b.reachable = hit && buttonUnder(*hit) == button;
            b.path = objectPath(e.object);
            shown.push_back(std::move(b));
        }
    }
    return shown;
}

}  // namespace eng
