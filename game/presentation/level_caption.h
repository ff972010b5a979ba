#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace ruzar {

// Writes "LEVEL N", the level about to be played as the player counts it, into `texts` (a
// styled pair) at the scene's start: the title says which level a tap starts.
class LevelCaption final : public eng::Behaviour<LevelCaption> {
  public:
    std::vector<eng::Ref<eng::Text>> texts;

    void onStart() override;
    void fields(eng::FieldVisitor& v) override { v.visit("texts", texts); }
};

}  // namespace ruzar
