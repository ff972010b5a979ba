#pragma once

#include <memory>
#include <vector>

#include "engine/audio/music.h"
#include "engine/core/component.h"

namespace ruzar {

// Chooses the music: the calm loop on the title, in the menus and on the map, the run's loop
// (the beach's own) from the start tap until the scene reloads. Changes crossfade; a scene that
// wants what already plays lets it play on.
class scr_Music final : public eng::Behaviour<scr_Music> {
  public:
    static constexpr float kCrossfadeSeconds = 1.2f;

    std::shared_ptr<const eng::Music> mus_menu;
    std::vector<std::shared_ptr<const eng::Music>> mus_run;  // one per beach
    bool bl_menuOnly = false;                                // the map scene: never a run

    void onStart() override;
    void onFrame() override;
    void fields(eng::FieldVisitor& v) override;

  private:
    std::shared_ptr<const eng::Music> wanted() const;
    void choose();

    std::shared_ptr<const eng::Music> playing_;
};

}  // namespace ruzar
