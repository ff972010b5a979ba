#pragma once

#include "engine/core/scene.h"

namespace ruzar {

// Scene 1, the beach map.
void buildMapScene(eng::Scene& scene);

}  // namespace ruzar
