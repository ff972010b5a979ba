#pragma once

#include <vector>

#include "engine/core/game_object.h"

namespace ruzar {

// Each time its object is enabled, deactivates the objects in `hide`: a result panel clears the
// pop-up texts of the run away as it shows, so none reads as its title.
class HideOnShow final : public eng::Behaviour<HideOnShow> {
  public:
    std::vector<eng::Ref<eng::GameObject>> hide;

    void onEnable() override {
        for (const eng::Ref<eng::GameObject>& o : hide)
            if (o) o->setActive(false);
    }
    void fields(eng::FieldVisitor& v) override { v.visit("hide", hide); }
};

}  // namespace ruzar
