/*
 * Lays one ring of vertices per band in the y = 0 plane, then joins each ring to the next with two
 * triangles per segment, so the bands must come in order and a single band yields vertices but no
 * triangles.
 */
#include "content/meshes/flat_meshes.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace ruzar {

std::shared_ptr<eng::Mesh> makeFlatBands(std::string name, std::initializer_list<FlatBand> bands,
                                         int segments) {
    auto m = std::make_shared<eng::Mesh>(std::move(name));
    std::vector<std::vector<uint32_t>> rings;
    for (const FlatBand& band : bands) {
        std::vector<uint32_t> ring;
        for (int i = 0; i < segments; ++i) {
            const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) /
                            static_cast<float>(segments);
            const eng::Vec3 p{band.radius * std::cos(a), 0, band.radius * std::sin(a)};
            m->positions.push_back(p);
            m->normals.push_back({0, 1, 0});
            m->uvs.push_back({0.5f + p.x / 2, 0.5f - p.z / 2});  // as on a plane
            m->colors.push_back({1, 1, 1, band.alpha});
            ring.push_back(static_cast<uint32_t>(m->positions.size() - 1));
        }
        rings.push_back(std::move(ring));
    }
    for (size_t k = 0; k + 1 < rings.size(); ++k)
        for (size_t i = 0; i < static_cast<size_t>(segments); ++i) {
            // The last point joins back to the first: with 8 segments, i = 7 gives j = 0, and the
            // ring closes without a doubled column of vertices.
            const size_t j = (i + 1) % static_cast<size_t>(segments);
            const uint32_t a = rings[k][i], b = rings[k][j];
            const uint32_t c = rings[k + 1][i], d = rings[k + 1][j];
            // Around a band of radius 0, a and b coincide, so the first triangle has no area and
            // the second alone fills the wedge.
            m->indices.insert(m->indices.end(), {a, b, d, a, d, c});  // wound to face up
        }
    return m;
}

}  // namespace ruzar
