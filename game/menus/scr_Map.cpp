#include "game/menus/scr_Map.h"

#include "game/menus/Scr_Fade.h"

namespace ruzar {

void scr_Map::Back() {
    Scr_Fade::SetScene(0);
}

}  // namespace ruzar
