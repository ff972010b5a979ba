/*
 * Passes the enumerator's own value on as the duration, unless the player's setting is off.
 */
#include "game/run/buzz.h"

#include "engine/core/engine.h"
#include "engine/core/platform.h"
#include "game/profile/scr_Perm.h"

namespace ruzar {

void buzz(eng::Engine& engine, Buzz kind) {
    if (scr_Perm::bl_setVibrate) engine.platform().vibrate(static_cast<int>(kind));
}

}  // namespace ruzar
