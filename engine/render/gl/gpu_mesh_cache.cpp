/*
 * Keeps one GPU copy of each mesh, looked up by the mesh's address. A draw goes through get, which
 * uploads when the stored version differs from the mesh's and stamps the entry with the current
 * frame; evictUnused later frees entries by that stamp. Each vertex array remembers its mesh's own
 * attributes and index buffer, but the per-copy attributes are only switched on here, so the
 * caller must point them at instance data before drawing. The GL context must be current for every
 * call, the destructor included.
 */
#include "engine/render/gl/gpu_mesh_cache.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace eng {

namespace {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    uint8_t color[4];
};

// Adding 0.5 makes the truncating cast round to the nearest: 0.5 gives 127.5 + 0.5 = 128, and 1
// gives 255.5, cut to 255. The clamp keeps the cast within a byte.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

GpuMeshCache::~GpuMeshCache() {
    for (auto& [mesh, gpu] : meshes_) release(gpu);
}

void GpuMeshCache::release(GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
    gpu = {};
}

const GpuMesh& GpuMeshCache::get(const Mesh& mesh, long frame) {
    // A first lookup makes a blank entry with version 0, so the version test below also covers
    // first use, given mesh versions that are not 0.
    GpuMesh& gpu = meshes_[&mesh];
    if (gpu.version != mesh.version) upload(mesh, gpu);
    gpu.lastUsedFrame = frame;
    return gpu;
}

void GpuMeshCache::evictUnused(long frame, long maxIdleFrames) {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        // With a limit of 300 at frame 1000, an entry last used at 700 stays and one from 699
        // goes. The mesh pointer is not followed, so the mesh may already be destroyed.
        if (frame - it->second.lastUsedFrame <= maxIdleFrames) {
            ++it;
            continue;
        }
        release(it->second);
        it = meshes_.erase(it);
    }
}

void GpuMeshCache::upload(const Mesh& mesh, GpuMesh& gpu) {
    // A repeated upload refills the same buffers, so the names are made just once per entry.
    if (!gpu.vertexArray) {
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
    }
    std::vector<Vertex> vertices(mesh.positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        Vertex& v = vertices[i];
        v.position = mesh.positions[i];
        // The positions set the vertex count; shorter streams are filled up with an upward normal,
        // zero uv and white.
        v.normal = i < mesh.normals.size() ? mesh.normals[i] : Vec3(0, 1, 0);
        v.uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0, 0);
        const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color{1, 1, 1, 1};
        v.color[0] = toByte(c.r);
        v.color[1] = toByte(c.g);
        v.color[2] = toByte(c.b);
        v.color[3] = toByte(c.a);
    }

    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    for (GLuint location = 4; location <= 12; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
    }

    // The index buffer binding belongs to the vertex array, so it is made while that array is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    // At most 65535 vertices means a highest index of 65534, which fits in 16 bits and halves the
    // index buffer.
    if (vertices.size() <= 0xffff) {
        const std::vector<uint16_t> shortIndices(mesh.indices.begin(), mesh.indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(shortIndices.size() * sizeof(uint16_t)),
                     shortIndices.data(), GL_STATIC_DRAW);
        gpu.indexType = GL_UNSIGNED_SHORT;
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                     mesh.indices.data(), GL_STATIC_DRAW);
        gpu.indexType = GL_UNSIGNED_INT;
    }
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
    gpu.version = mesh.version;
}

}  // namespace eng
