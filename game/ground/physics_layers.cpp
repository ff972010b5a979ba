#include "game/ground/physics_layers.h"

#include <initializer_list>
#include <utility>

namespace ruzar {

void applyPhysicsLayers(eng::LayerMatrix& matrix) {
    // The special layers meet only what is listed; the others keep meeting each other.
    for (int layer : {kLayerMachine, kLayerCup, kLayerStop, kLayerPull, kLayerHazard})
        matrix.isolate(layer);
    const std::pair<int, int> meets[] = {
        {kLayerMachine, kLayerDefault}, {kLayerMachine, kLayerLoose}, {kLayerMachine, kLayerStop},
        {kLayerMachine, kLayerHazard},  {kLayerCup, kLayerDefault},   {kLayerCup, kLayerCounted},
        {kLayerCup, kLayerLoose},       {kLayerPull, kLayerDefault},  {kLayerPull, kLayerLoose},
        {kLayerHazard, kLayerDefault},  {kLayerHazard, kLayerLoose},
    };
    for (const auto& [a, b] : meets) matrix.setCollision(a, b, true);
}

}  // namespace ruzar
