#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/launch_values.h"
#include "engine/ui/image.h"
#include "game/profile/sound_settings.h"

namespace ruzar {

// The MUSIC and SOUND switches of the options menu. Its creation step reads the settings file
// beside the save and hands the switches to the Audio module before anything plays; each press
// flips one, shows it on its icon and writes the file.
class scr_SoundToggles final : public eng::Behaviour<scr_SoundToggles> {
  public:
    static inline SoundSettings settings;

    eng::Ref<eng::Image> img_Music, img_Sound;
    std::shared_ptr<eng::Sprite> spr_MusicOn, spr_MusicOff, spr_SoundOn, spr_SoundOff;

    void onCreate() override;
    void ClickMusic();
    void ClickSound();

    void fields(eng::FieldVisitor& v) override;

  private:
    void apply();
    void save();

    static inline const eng::LaunchValues launch_ = eng::LaunchValues(settings);
};

}  // namespace ruzar
