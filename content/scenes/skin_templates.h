#pragma once

#include <vector>

#include "engine/core/scene.h"

namespace ruzar {

// The machine's skins in shop order, as templates. A template's root carries the skin's name
// (str_name); its first child is the node the shop's display turns, and under it the model
// (chassis, body in the skin's livery, the skin's add-ons). Templates face -z, so that a copy
// turned half round (as the shop puts it on the machine) faces the way the machine drives.
std::vector<eng::Ref<eng::GameObject>> addSkinTemplates(eng::Scene& scene);

}  // namespace ruzar
