#pragma once

#include "engine/core/module.h"

namespace ruzar {

// In a browser page: once the page sets `Module.ruzarReport` (to anything true), every frame
// replaces it with what the frame showed, so that a test can tap what is drawn:
//   {"screen": [w, h], "taps": N, "lastTap": PATH or null,
//    "buttons": [{"path", "actions", "rect": [x, y, w, h], "reachable"}]}
// in the canvas buffer's pixels (see eng::shownButtons). Costs one check a frame otherwise.
class PageReport final : public eng::Module {
  public:
    void render(eng::Engine& engine) override;
};

}  // namespace ruzar
