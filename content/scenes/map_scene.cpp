#include "content/scenes/map_scene.h"

#include "content/scenes/scene_common.h"
#include "content/scenes/ui_builder.h"
#include "content/sprites/game_sprites.h"
#include "engine/core/action.h"
#include "game/menus/scr_Map.h"

namespace ruzar {

void buildMapScene(eng::Scene& s) {
    addMainCamera(s, {0, 60, -20}, {70, 0, 0});  // the island from above
    addEventSystem(s);
    eng::Transform& canvas = addCanvas(s, "Canvas", 0);
    ui::textPair(s, "Title", canvas, ui::at({0.5f, 1}, {0, -120}, {680, 120}), "BEACH MAP", 88);

    auto& map = s.create("Map").addComponent<scr_Map>();
    eng::Button& back = ui::roundButton(s, "Back", canvas, ui::at({0, 1}, {90, -110}, {120, 120}),
                                        {0.3f, 0.72f, 1, 1}, gameSprites().back);
    back.onClick.push_back(eng::bindAction<&scr_Map::Back>(map, "scr_Map.Back"));
    addFadeOverlay(s);
}

}  // namespace ruzar
