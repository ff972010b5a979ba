/*
 * Turns lasting states into one-frame events by comparing them with those of the previous call.
 * Each call uses up the change, so every user needs its own instance, updated once a frame.
 */
#include "game/presentation/machine_moments.h"

#include "game/play/scr_Cup.h"
#include "game/play/scr_Player.h"
#include "game/run/scr_Game.h"

namespace ruzar {

MachineMoments::Frame MachineMoments::update() {
    Frame f;
    const bool moving = scr_Player::bl_move;
    const bool growing = scr_Player::bl_sizeUp;
    // A halt while a growth is under way does not count as a stop.
    f.stopped = moving_ && !moving && scr_Game::bl_start && !growing;
    f.growthStarted = !growing_ && growing;
    f.growthEnded = growing_ && !growing;
    moving_ = moving;
    growing_ = growing;

    // A cup's verdict turns its bridge; the stage counts on only once the bridge is open.
    const int stage = scr_Game::stageNow;
    // A negative stage wraps to a huge index and fails the bounds test below.
    const auto index = static_cast<size_t>(stage);
    const scr_Cup* cup =
        index < scr_Game::scr_cup.size() ? scr_Game::scr_cup[index].get() : nullptr;
    const bool turning = cup && cup->bl_rotate;
    // Forgetting the old cup lets a new one that is already turning still count as passed.
    if (stage != stage_) turning_ = false;
    f.passed = turning && !turning_;
    f.perfect = f.passed && scr_Player::perfect;
    turning_ = turning;
    stage_ = stage;
    return f;
}

}  // namespace ruzar
