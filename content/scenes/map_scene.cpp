#include "content/scenes/map_scene.h"

#include "content/scenes/scene_common.h"
#include "content/scenes/ui_builder.h"

namespace ruzar {

void buildMapScene(eng::Scene& s) {
    addMainCamera(s, {0, 60, -20}, {70, 0, 0});  // the island from above
    addEventSystem(s);
    eng::Transform& canvas = addCanvas(s, "Canvas", 0);
    ui::textPair(s, "Title", canvas, ui::at({0.5f, 1}, {0, -120}, {680, 120}), "BEACH MAP", 88);
    addFadeOverlay(s);
}

}  // namespace ruzar
