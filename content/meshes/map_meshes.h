#pragma once

#include <memory>

#include "engine/render/mesh.h"

namespace ruzar {

// The beach map's models, painted from the scenery palette. World units; each object stands
// on y = 0 around its own origin, so the map can pop it in by scaling it from there.
enum class MapObject {
    BeachHuts,
    Pier,
    Lighthouse,
    Sailboat,
    Sandcastle,
    BeachBar,
    PalmGrove,
    FerrisWheel,
    SurfSchool,
    Parasols,
    LifeguardTower,
    VolleyballCourt,
};
inline constexpr int kMapObjects = 12;

std::shared_ptr<eng::Mesh> makeMapObject(MapObject object);
std::string mapObjectName(MapObject object);

// The island the objects stand on: sand lobes with a meadow in the middle, its top at
// kMapIslandTop, its shore sinking below the water line y = 0.
inline constexpr float kMapIslandTop = 0.4f;
std::shared_ptr<eng::Mesh> makeMapIsland();

}  // namespace ruzar
