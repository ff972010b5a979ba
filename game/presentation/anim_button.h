#pragma once

#include <vector>

#include "engine/core/action.h"
#include "engine/core/game_object.h"

namespace ruzar {

// Press feedback of an interface button: the press shrinks it to 0.75, the release brings it
// back to 1 and then runs `methods` in order. The actions run on release, not on press.
class anim_button final : public eng::Behaviour<anim_button> {
  public:
    std::vector<eng::Action> methods;

    void onPointerDown() override;
    void onPointerUp() override;

    void fields(eng::FieldVisitor& v) override { v.visit("methods", methods); }
};

}  // namespace ruzar
