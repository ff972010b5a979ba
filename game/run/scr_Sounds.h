#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/launch_values.h"

namespace ruzar {

// The sound holder: one audio source on its object plays every effect as a one-shot, so effects
// overlap. Its start step publishes the source and the clips for the other components.
class scr_Sounds final : public eng::Behaviour<scr_Sounds> {
  public:
    static inline eng::Ref<eng::AudioSource> aud;
    static inline std::shared_ptr<eng::AudioClip> ac_but, ac_win, ac_nextStage, ac_coin, ac_unlock,
        ac_perfect, ac_sizeUp;

    std::shared_ptr<eng::AudioClip> ac_but_, ac_win_, ac_nextStage_, ac_coin_, ac_unlock_,
        ac_perfect_, ac_sizeUp_;

    // Plays `clip` once on the holder's source, beside whatever is sounding.
    static void play(const std::shared_ptr<eng::AudioClip>& clip);

    void onStart() override;
    void Button() { play(ac_but); }
    void BuyButton() { play(ac_unlock); }

    void fields(eng::FieldVisitor& v) override;

  private:
    // The statics' launch values, taken as the program starts.
    static inline const eng::LaunchValues launch_ = eng::LaunchValues(
        aud, ac_but, ac_win, ac_nextStage, ac_coin, ac_unlock, ac_perfect, ac_sizeUp);
};

}  // namespace ruzar
