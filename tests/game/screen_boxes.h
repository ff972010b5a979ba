#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"

namespace ruzar::test {

// A rectangle on the screen, in pixels (y down).
struct Box {
    eng::Vec2 min, max;
    bool overlaps(const Box& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    bool inside(const Box& o, float slack) const {
        return min.x >= o.min.x - slack && min.y >= o.min.y - slack && max.x <= o.max.x + slack &&
               max.y <= o.max.y + slack;
    }
};

// The screen box of a rectangle given in an element's own space.
inline Box screenBox(const eng::UiElement& e, eng::Vec2 rectMin, eng::Vec2 rectSize) {
    Box b{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const eng::Vec2 corner : {rectMin, rectMin + rectSize, rectMin + eng::Vec2(rectSize.x, 0),
                                   rectMin + eng::Vec2(0, rectSize.y)}) {
        const eng::Vec4 p = e.toOutput * eng::Vec4(corner, 0, 1);
        b.min = glm::min(b.min, eng::Vec2(p));
        b.max = glm::max(b.max, eng::Vec2(p));
    }
    return b;
}

struct Shown {
    const eng::UiElement* element;
    Box box;
    bool isText;
};

// What the screen-space canvases named in `canvases` show in the last layout: the ink of every
// text (a styled pair counts once), and every button and icon; backgrounds larger than a
// quarter of the screen are left out.
inline std::vector<Shown> shownOnScreen(eng::Interface& ui, eng::Vec2 screen,
                                        const std::vector<std::string>& canvases) {
    std::vector<Shown> out;
    for (const eng::UiCanvasLayout& canvas : ui.layout().canvases()) {
        const std::string& name = canvas.canvas->gameObject().name();
        if (canvas.worldSpace ||
            std::find(canvases.begin(), canvases.end(), name) == canvases.end())
            continue;
        for (size_t i = 0; i < canvas.elementCount; ++i) {
            const eng::UiElement& e = ui.layout().elements()[canvas.firstElement + i];
            if (e.text && !e.text->text.empty()) {
                const eng::Transform* parent = e.object->transform().parent();
                if (parent && parent->gameObject().getComponent<eng::Text>()) continue;
                const eng::Vec2 ink = ui.measure(*e.text);
                const eng::Vec2 centre = e.rectMin + e.rectSize * 0.5f;
                out.push_back({&e, screenBox(e, centre - ink * 0.5f, ink), true});
            } else if (e.image && e.image->sprite && e.image->color.a > 0) {
                const Box b = screenBox(e, e.rectMin, e.rectSize);
                const eng::Vec2 size = b.max - b.min;
                if (size.x * size.y < screen.x * screen.y / 4) out.push_back({&e, b, false});
            }
        }
    }
    return out;
}

}  // namespace ruzar::test
