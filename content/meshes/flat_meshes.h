#pragma once

#include <initializer_list>
#include <memory>

#include "engine/render/mesh.h"

namespace ruzar {

// Flat soft shapes laid on the ground for glows and fields, facing up, radius 1 about the
// origin: white, their softness in the vertices' alpha, for an untextured transparent material
// (a texture fetch is the dearest thing a software rasteriser does, and these cover much of the
// screen). A rasteriser shades only what they cover: a ring none of its hole.
struct FlatBand {
    float radius;  // 0: the centre
    float alpha;
};

// Rings of `segments` points at the bands' radii, inner to outer, joined one to the next.
std::shared_ptr<eng::Mesh> makeFlatBands(std::string name, std::initializer_list<FlatBand> bands,
                                         int segments);

}  // namespace ruzar
