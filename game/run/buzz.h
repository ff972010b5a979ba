#pragma once

namespace eng {
class Engine;
}

namespace ruzar {

// The moments of play the phone buzzes at, as long as each buzz lasts (milliseconds): short for
// good news, long for a loss, in between for a blast.
enum class Buzz { BridgeOpens = 35, Blast = 90, RunLost = 220 };

// Buzzes the device's vibration motor, where it has one, while the player's vibration setting
// (scr_Perm::bl_setVibrate, the options menu's toggle) is on.
void buzz(eng::Engine& engine, Buzz kind);

}  // namespace ruzar
