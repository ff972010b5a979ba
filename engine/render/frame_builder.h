#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/ribbon.h"

namespace eng {

class Camera;
class GameObject;
class RenderWorld;
class Transform;

// One drawn copy of a mesh; the layout is that of the GPU's per-instance attributes.
struct MeshInstance {
    Mat4 model;
    Mat3 normalMatrix;
    Color color;
    Color emission;
};

// Copies of one mesh drawn alike (same texture, shading, gloss and tiling) in one call:
// `count` instances from `first` in FrameBuilder::instances().
struct MeshBatch {
    const Mesh* mesh;
    const Texture* texture;  // nullptr: white
    Material::Shading shading;
    float gloss;
    Vec2 textureScale;
    bool mirrored;  // negative scale: the winding is turned over
    size_t first, count;
};

struct ShadowInstance {
    Vec4 centerRadius;  // centre on the ground, radius across the cast direction
    Vec4 stretch;       // cast direction on the ground (x, z), length over width, opacity
};

struct ParticleInstance {
    Vec4 positionSize;
    Color color;
    Vec2 rotationShape;  // radians, ParticleShape
};

struct ViewSetup {
    Mat4 view, projection, viewProjection;
    Vec3 position, right, up, forward;  // camera in world space
    float tanHalfFov, aspect;
    bool fog;  // the scene's fog applies to this view
};

struct SceneLight {
    Vec3 toLight;  // unit vector towards the sun
    Color color;   // colour times intensity
};

// What one camera sees this frame, gathered from the live render components without any GPU
// work, so that headless runs and tests walk the same path as the window. Reused every frame so
// steady frames do not allocate.
class FrameBuilder {
  public:
    struct Stats {
        int renderers = 0;  // live mesh renderers looked at
        int drawn = 0;      // copies that passed the view and fog tests
        int triangles = 0;  // of the drawn copies
    };

    // What `camera` sees of `world`; the screen size and the clock are the camera's engine's.
    void build(const RenderWorld& world, const Camera& camera);

    const ViewSetup& view() const { return view_; }
    const SceneLight& light() const { return light_; }
    const std::vector<MeshInstance>& instances() const { return instances_; }
    // Opaque batches nearest first (cheaper fragments); transparent ones farthest first.
    const std::vector<MeshBatch>& opaque() const { return opaque_; }
    const std::vector<MeshBatch>& transparent() const { return transparent_; }
    const std::vector<ShadowInstance>& shadows() const { return shadows_; }
    const std::vector<ParticleInstance>& particles() const { return particles_; }
    const std::vector<RibbonVertex>& ribbons() const { return ribbons_; }
    // Rectangles of the view (x0, y0, x1, y1 in -1..1, y up) that hold the drawn copies of
    // materials with smoothed edges, overlapping ones merged.
    const std::vector<Vec4>& edgeAreas() const { return edgeAreas_; }
    const Stats& stats() const { return stats_; }

  private:
    struct Bounds {
        uint64_t version;
        Vec3 center;
        float radius;     // of the sphere about the centre holding every vertex
        Vec3 halfExtent;  // of the box about the centre holding every vertex
        // The radius of a sphere about the placed centre that holds the placed mesh.
        float placedRadius(const Mat4& model) const;
    };
    struct BatchKey {
        const Mesh* mesh;
        const Texture* texture;
        Material::Shading shading;
        float gloss;
        Vec2 textureScale;
        bool mirrored;
        bool operator==(const BatchKey&) const = default;
    };
    struct BatchKeyHash {
        size_t operator()(const BatchKey& k) const;
    };
    struct Pending {
        BatchKey key;
        float nearest;
        std::vector<std::pair<float, MeshInstance>> instances;  // with distance to the camera
    };

    const Bounds& boundsOf(const Mesh& mesh);
    // On a layer the camera draws, and in its object set (or in no other camera's).
    bool draws(const Camera& camera, const GameObject& object) const;
    bool visible(Vec3 center, float radius) const;
    void gatherMeshes(const RenderWorld& world, const Camera& camera);
    void addEdgeArea(Vec3 center, float radius);
    void mergeEdgeAreas();
    void gatherShadows(const RenderWorld& world, const Camera& camera);
    void gatherParticles(const RenderWorld& world, const Camera& camera);
    void gatherTrails(const RenderWorld& world, const Camera& camera);

    ViewSetup view_{};
    SceneLight light_{};
    Vec4 planes_[6]{};
    float fogCull_ = 0;  // beyond this distance everything is fog; 0: no fog
    const Transform* ownSet_ = nullptr;
    std::vector<const Transform*> otherSets_;
    std::unordered_map<const Mesh*, Bounds> bounds_;
    std::unordered_map<BatchKey, size_t, BatchKeyHash> batchIndex_;
    std::vector<Pending> pending_;
    size_t pendingUsed_ = 0;
    std::vector<MeshInstance> instances_;
    std::vector<MeshBatch> opaque_, transparent_;
    std::vector<std::pair<float, MeshBatch>> transparentSort_;  // by distance
    std::vector<MeshInstance> transparentInstances_;            // before the sort
    std::vector<ShadowInstance> shadows_;
    std::vector<ParticleInstance> particles_;
    std::vector<Vec4> edgeAreas_;
    std::vector<RibbonVertex> ribbons_;
    Stats stats_;
};

}  // namespace eng
