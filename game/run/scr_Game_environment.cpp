// The run controller's half of the beach: the shared track materials take the beach colours
// that the profile worked out when the scene loaded.
#include "game/profile/scr_Perm.h"
#include "game/run/scr_Game.h"

namespace ruzar {

void scr_Game::SetEnvironment() {
    mat_water->color = scr_Perm::c_water;
    mat_ground->color = scr_Perm::c_ground;
    mat_bridge->color = scr_Perm::c_bridge;
    mat_markierung->color = scr_Perm::c_markierung;
}

}  // namespace ruzar
