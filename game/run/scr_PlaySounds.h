#pragma once

#include <deque>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/launch_values.h"
#include "engine/core/random.h"

namespace ruzar {

// The sounds of play, around the feedback effects of scr_Sounds: the machine's engine hum
// (pitched by its speed), the balls' knocks (from the physics module's impacts), and one-shots
// that the play components call. Its own audio source, so the feedback's stays as it is. Every
// one-shot here is rate-limited: a hundred balls at once make a rattle, not a wall of noise.
class scr_PlaySounds final : public eng::Behaviour<scr_PlaySounds> {
  public:
    static constexpr float kKnockGap = 0.035f;  // seconds between knocks, at least
    static constexpr float kLoudKnock = 60;     // an impact this hard knocks at full volume
    static constexpr float kPlopRise = 0.03f;   // each counted ball plops this much higher
    static constexpr float kHighestPlop = 2.0f;
    // Balls dropping in together plop one after another this far apart; beyond this many
    // waiting, the oldest are let go, so the plops keep up with the count.
    static constexpr float kPlopGap = 0.045f;
    static constexpr size_t kPlopsWaiting = 12;

    static void Tap();
    static void Suck();
    // The `count`th ball of the cup: a plop queued behind those still to sound.
    static void Plop(int count);
    static void Swallow();
    static void Scrape();
    static void Blast();
    static void Fling();

    std::shared_ptr<eng::AudioClip> ac_tap, ac_suck, ac_plop, ac_knock, ac_swallow, ac_scrape,
        ac_blast, ac_fling, ac_hum;

    void onStart() override;
    void onFrame() override;
    void onDisable() override;
    void fields(eng::FieldVisitor& v) override;

  private:
    // Plays `clip` unless one played less than `gap` seconds ago through this slot.
    void playLimited(const std::shared_ptr<eng::AudioClip>& clip, double& last, float gap,
                     float volume, float pitch = 1);
    void hum();
    void knocks();
    void plops();

    static inline eng::Ref<scr_PlaySounds> holder;
    static inline const eng::LaunchValues launch_ = eng::LaunchValues(holder);

    std::deque<int> plops_;  // counts of the plops still to sound
    double lastSuck_ = -1, lastPlop_ = -1, lastSwallow_ = -1, lastScrape_ = -1, lastKnock_ = -1;
    eng::Audio::LoopId hum_ = 0;
    eng::Vec3 lastMachine_{0};
    bool machineSeen_ = false;
    // The knocks' own variation: the game's seeded numbers stay the game's.
    eng::Random variation_{0x6b6e6f63};
};

}  // namespace ruzar
