#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <unordered_map>

#include "engine/render/mesh.h"

namespace eng {

// A mesh on the GPU: interleaved vertices and indices in a vertex array whose per-copy
// attributes (locations 4..12) are enabled and pointed at the instance buffer before each draw.
struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    GLenum indexType = GL_UNSIGNED_SHORT;
    uint64_t version = 0;
    long lastUsedFrame = 0;
};

// Uploads meshes on first use and again when their version changes; forgets those not drawn
// for a while (destroyed or out of use).
class GpuMeshCache {
  public:
    GpuMeshCache() = default;
    GpuMeshCache(const GpuMeshCache&) = delete;
    ~GpuMeshCache();

    const GpuMesh& get(const Mesh& mesh, long frame);
    void evictUnused(long frame, long maxIdleFrames);

  private:
    static void upload(const Mesh& mesh, GpuMesh& gpu);
    static void release(GpuMesh& gpu);

    std::unordered_map<const Mesh*, GpuMesh> meshes_;
};

}  // namespace eng
