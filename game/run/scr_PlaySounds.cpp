/*
 * Turns play events and machine movement into sound. Other components call the static functions,
 * which reach the live instance through holder and do nothing while there is none. Each frame the
 * instance also updates the engine hum, sounds knocks from the physics impacts and releases at
 * most one queued plop. Time slots hold the last moment a sound was played, with a negative value
 * meaning not yet.
 */
#include "game/run/scr_PlaySounds.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"
#include "game/play/scr_Player.h"
#include "game/run/scr_Game.h"

namespace ruzar {

namespace {
constexpr float kSuckGap = 0.06f;
constexpr float kSwallowGap = 0.12f;
constexpr float kScrapeGap = 0.15f;
constexpr int kKnocksPerFrame = 2;
// The hum: its pitch at rest and how it rises with the machine's speed (units per second).
constexpr float kHumRestPitch = 0.8f;
// At speed 100 the pitch is 0.8 + 0.4 = 1.2; the cap of 1.6 is reached at speed 200.
constexpr float kHumPitchPerSpeed = 0.004f;
constexpr float kHumHighestPitch = 1.6f;
constexpr float kHumIdle = 0.25f, kHumDriving = 0.45f;
}  // namespace

void scr_PlaySounds::onStart() {
    holder = this;
}

void scr_PlaySounds::onDisable() {
    if (hum_ == 0) return;
    if (auto* audio = scene().engine().module<eng::Audio>()) audio->stopLoop(hum_);
    // Zero means no loop is running, so the next hum() call starts a new one.
    hum_ = 0;
}

void scr_PlaySounds::playLimited(const std::shared_ptr<eng::AudioClip>& clip, double& last,
                                 float gap, float volume, float pitch) {
    const double now = scene().engine().time().time;
    if (last >= 0 && now - last < gap) return;
    // The slot belongs to the caller, so each sound that passes its own slot is limited
    // separately.
    last = now;
    if (auto* source = gameObject().getComponent<eng::AudioSource>())
        source->playOneShot(clip, volume, pitch);
}

void scr_PlaySounds::Tap() {
    // A fresh slot on each call, together with a gap of 0, lets every tap through.
    double never = -1;
    if (holder) holder->playLimited(holder->ac_tap, never, 0, 1);
}
void scr_PlaySounds::Suck() {
    if (holder) holder->playLimited(holder->ac_suck, holder->lastSuck_, kSuckGap, 0.6f);
}
void scr_PlaySounds::Plop(int count) {
    if (!holder) return;
    holder->plops_.push_back(count);
    // A 13th waiting plop pushes out the oldest one.
    if (holder->plops_.size() > kPlopsWaiting) holder->plops_.pop_front();
}

void scr_PlaySounds::plops() {
    const double now = scene().engine().time().time;
    if (plops_.empty() || (lastPlop_ >= 0 && now - lastPlop_ < kPlopGap)) return;
    const int count = plops_.front();
    plops_.pop_front();
    // The gap was already checked above, so 0 is passed here and the call only stamps lastPlop_.
    // Ball 1 plays at pitch 1, ball 11 at 1.3, and from ball 35 on the cap of 2 holds.
    playLimited(ac_plop, lastPlop_, 0, 0.8f,
                std::min(kHighestPlop, 1 + kPlopRise * static_cast<float>(count - 1)));
}
void scr_PlaySounds::Swallow() {
    if (holder) holder->playLimited(holder->ac_swallow, holder->lastSwallow_, kSwallowGap, 0.9f);
}
void scr_PlaySounds::Scrape() {
    if (holder) holder->playLimited(holder->ac_scrape, holder->lastScrape_, kScrapeGap, 0.8f);
}
void scr_PlaySounds::Blast() {
    double never = -1;
    if (holder) holder->playLimited(holder->ac_blast, never, 0, 1);
}
void scr_PlaySounds::Fling() {
    double never = -1;
    if (holder) holder->playLimited(holder->ac_fling, never, 0, 0.9f);
}

void scr_PlaySounds::onFrame() {
    hum();
    knocks();
    plops();
}

void scr_PlaySounds::hum() {
    auto* audio = scene().engine().module<eng::Audio>();
    if (!audio || !scr_Player::tr) return;
    const float dt = scene().engine().time().deltaTime;
    const eng::Vec3 at = scr_Player::tr->position();
    // The machine's speed from its travel: whatever moves it, the hum follows.
    const float speed = machineSeen_ && dt > 0 ? glm::length(at - lastMachine_) / dt : 0.0f;
    // Stored after the speed is taken from the old position. The first frame has no earlier
    // position and counts as standing still, which avoids a jump in pitch.
    lastMachine_ = at;
    machineSeen_ = true;
    const float pitch = std::min(kHumHighestPitch, kHumRestPitch + kHumPitchPerSpeed * speed);
    const float volume = scr_Player::bl_move ? kHumDriving : kHumIdle;
    if (hum_ == 0)
        hum_ = audio->startLoop(ac_hum, volume, pitch);
    else
        audio->setLoop(hum_, volume, pitch);
}

void scr_PlaySounds::knocks() {
    const eng::Engine& engine = scene().engine();
    const auto* physics = engine.module<eng::PhysicsWorld>();
    if (!physics) return;
    const eng::Impacts impacts = physics->impacts(engine);
    const double now = engine.time().time;
    if (impacts.count == 0 || (lastKnock_ >= 0 && now - lastKnock_ < kKnockGap)) return;
    lastKnock_ = now;
    auto* source = gameObject().getComponent<eng::AudioSource>();
    if (!source) return;
    // The hardest knock at its loudness, a second one softer when many balls hit at once.
    const float volume = std::clamp(impacts.strongest / kLoudKnock, 0.15f, 1.0f);
    // An impact of 30 gives volume 30 / 60 = 0.5, and a second knock in the same frame plays at
    // 0.3.
    const int knocks = std::min(impacts.count, kKnocksPerFrame);
    for (int i = 0; i < knocks; ++i)
        source->playOneShot(ac_knock, i == 0 ? volume : 0.6f * volume,
                            variation_.range(0.75f, 1.35f));
}

void scr_PlaySounds::fields(eng::FieldVisitor& v) {
    v.visit("ac_tap", ac_tap);
    v.visit("ac_suck", ac_suck);
    v.visit("ac_plop", ac_plop);
    v.visit("ac_knock", ac_knock);
    v.visit("ac_swallow", ac_swallow);
    v.visit("ac_scrape", ac_scrape);
    v.visit("ac_blast", ac_blast);
    v.visit("ac_fling", ac_fling);
    v.visit("ac_hum", ac_hum);
}

}  // namespace ruzar
