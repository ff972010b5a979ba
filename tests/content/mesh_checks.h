#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/mesh.h"

namespace content_test {

// What every mesh the renderer receives must satisfy: parallel vertex arrays, whole triangles
// with indices in range, finite positions, unit normals, no zero-area triangles, and a winding
// that agrees with the normals (so back-face culling keeps the side the lighting expects).
inline void expectWellFormed(const eng::Mesh& m, const std::string& what) {
    SCOPED_TRACE(what);
    ASSERT_FALSE(m.positions.empty());
    ASSERT_EQ(m.normals.size(), m.positions.size());
    ASSERT_EQ(m.uvs.size(), m.positions.size());
    ASSERT_TRUE(m.colors.empty() || m.colors.size() == m.positions.size());
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    for (uint32_t i : m.indices) ASSERT_LT(i, m.positions.size());
    for (size_t i = 0; i < m.positions.size(); ++i) {
        const eng::Vec3 p = m.positions[i];
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))
            << "vertex " << i;
        ASSERT_NEAR(glm::length(m.normals[i]), 1.0f, 1e-3f) << "vertex " << i;
        ASSERT_TRUE(std::isfinite(m.uvs[i].x) && std::isfinite(m.uvs[i].y)) << "vertex " << i;
    }
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
        const eng::Vec3 face =
            glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
        ASSERT_GT(glm::length(face), 1e-9f) << "triangle " << t / 3 << " has no area";
        for (uint32_t v : {a, b, c})
            ASSERT_GT(glm::dot(face, m.normals[v]), 0.0f)
                << "triangle " << t / 3 << " is wound against its normals";
    }
}

}  // namespace content_test
