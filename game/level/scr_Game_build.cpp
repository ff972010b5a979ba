// The level builder: lays out the level at scene start.
#include "game/profile/scr_Perm.h"
#include "game/run/scr_Game.h"

namespace ruzar {

void scr_Game::Build() {
    // One cup slot per stage, replacing the previous run's; the stages fill them.
    scr_cup.assign(static_cast<size_t>(scr_Perm::i_stages), {});
    SetEnvironment();
}

}  // namespace ruzar
