#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace ruzar {

// The title screen's options menu (vibration, share, rate, privacy policy, quit): the options
// button opens it over the title, its close button and the dimmed screen around it close it.
class scr_Options final : public eng::Behaviour<scr_Options> {
  public:
    eng::Ref<eng::GameObject> obj_menu;

    void Open() { obj_menu->setActive(true); }
    void Close() { obj_menu->setActive(false); }

    void fields(eng::FieldVisitor& v) override { v.visit("obj_menu", obj_menu); }
};

}  // namespace ruzar
