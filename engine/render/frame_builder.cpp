/*
 * Turns the live objects of a render world into draw lists for one camera. build() first sets up
 * the state the gathering steps share: the view, frustum planes, fog limit, sun and object sets.
 * Meshes are then culled, grouped into batches by mesh and material and sorted, with opaque and
 * transparent copies ending up in one instance array that the batches index. Blob shadows,
 * particles and trails follow into lists of their own. Each build replaces the previous results,
 * while the cache of mesh bounds lives on between builds.
 */
#include "engine/render/frame_builder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/directional_light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/render_settings.h"
#include "engine/render/trail.h"

namespace eng {

namespace {

// The colour a material multiplies its texture by.
Color tintOf(const Material& m) {
    // With tintByAlpha the alpha is the strength of the tint, not opacity: the colour is blended
    // from white by it. Red 0.2 at alpha 0.5 gives 1 + (0.2 - 1) * 0.5 = 0.6, and the result is
    // opaque.
    if (!m.tintByAlpha) return m.color;
    const float a = m.color.a;
    return {1 + (m.color.r - 1) * a, 1 + (m.color.g - 1) * a, 1 + (m.color.b - 1) * a, 1};
}

constexpr size_t kMaxCachedBounds = 4096;  // forgotten all at once past this; rebuilt on use

// The sun when a scene has no light: high, from behind the camera's left shoulder.
const SceneLight kDefaultLight{glm::normalize(Vec3(-0.35f, 0.85f, -0.4f)), {1, 1, 1, 1}};

float maxScale(const Mat4& m) {
    // The columns are the placed axes; comparing squared lengths leaves a single square root.
    return std::sqrt(std::max({glm::dot(Vec3(m[0]), Vec3(m[0])), glm::dot(Vec3(m[1]), Vec3(m[1])),
                               glm::dot(Vec3(m[2]), Vec3(m[2]))}));
}

// A renderer of the object or of its children is on: a blob shadow has something to ground.
bool hasVisibleRenderer(const GameObject& object) {
    for (const MeshRenderer* r : object.getComponentsInChildren<MeshRenderer>())
        if (r->enabled()) return true;
    return false;
}

}  // namespace

size_t FrameBuilder::BatchKeyHash::operator()(const BatchKey& k) const {
    size_t h = std::hash<const void*>()(k.mesh);
    // Shifting the running hash at each step makes the order count, so equal values in two fields,
    // such as both texture scales, do not cancel out. A field added to the key belongs here too,
    // or batches differing only in it will collide.
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(std::hash<const void*>()(k.texture));
    mix(static_cast<size_t>(k.shading));
    mix(std::hash<float>()(k.gloss));
    mix(std::hash<float>()(k.textureScale.x));
    mix(std::hash<float>()(k.textureScale.y));
    mix(k.mirrored ? 1 : 0);
    return h;
}

// Measures a mesh once per version and remembers it by address; a changed version is measured
// again. Use the returned reference before the next call, which may empty the cache. A mesh
// without positions gets a zero-sized bound at its origin.
const FrameBuilder::Bounds& FrameBuilder::boundsOf(const Mesh& mesh) {
    auto found = bounds_.find(&mesh);
    if (found != bounds_.end() && found->second.version == mesh.version) return found->second;
    if (bounds_.size() >= kMaxCachedBounds) bounds_.clear();
    Vec3 lo(0), hi(0);
    if (!mesh.positions.empty()) lo = hi = mesh.positions.front();
    for (const Vec3& p : mesh.positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const Vec3 center = (lo + hi) * 0.5f;
    float radius = 0;
    for (const Vec3& p : mesh.positions) radius = std::max(radius, glm::distance(p, center));
    return bounds_[&mesh] = Bounds{mesh.version, center, radius, (hi - lo) * 0.5f};
}

// The sphere scaled by the largest scale, or the sphere about the placed box: a strip scaled
// long along one axis (a forest, a house front) needs the box.
float FrameBuilder::Bounds::placedRadius(const Mat4& model) const {
    // The absolute columns weighted by the half extents give the half size of the world-aligned
    // box around the placed mesh. For a cube of half extent 1 stretched 20 times along x, the
    // sphere gives 1.73 * 20 = 34.6 and the box about 20.05. Both enclose the mesh, so the smaller
    // is enough.
    const Vec3 box = glm::abs(Vec3(model[0])) * halfExtent.x +
                     glm::abs(Vec3(model[1])) * halfExtent.y +
                     glm::abs(Vec3(model[2])) * halfExtent.z;
    return std::min(radius * maxScale(model), glm::length(box));
}

// Relies on ownSet_ and otherSets_, which build() fills for this camera. With a set of its own the
// camera looks no further than that set; otherwise it leaves out whatever another live camera has
// claimed. The layer must be 0 to 31 for the shift to be defined.
bool FrameBuilder::draws(const Camera& camera, const GameObject& object) const {
    if (!((camera.cullingMask >> object.layer()) & 1u)) return false;
    const Transform& t = object.transform();
    if (ownSet_) return t.isChildOf(*ownSet_);
    for (const Transform* set : otherSets_)
        if (t.isChildOf(*set)) return false;
    return true;
}

void FrameBuilder::addEdgeArea(Vec3 center, float radius) {
    Vec4 area(-1, -1, 1, 1);  // a sphere about the eye covers the whole view
    const float depth = glm::dot(center - view_.position, view_.forward);
    // The margin keeps depth - radius well above zero for the division below; a sphere closer than
    // that keeps the full-view area.
    if (depth > radius * 1.01f) {
        const Vec4 clip = view_.viewProjection * Vec4(center, 1);
        // Areas are in normalised device coordinates, stored as low x, low y, high x, high y. With
        // radius 1, depth 11 and a half-angle tangent of 0.5, the half height is 1 / (10 * 0.5) =
        // 0.2.
        const Vec2 middle = Vec2(clip) / clip.w;
        // The sphere's nearest depth bounds its size on screen from above.
        const float high = radius / ((depth - radius) * view_.tanHalfFov);
        const Vec2 half(high / view_.aspect, high);
        area = glm::clamp(Vec4(middle - half, middle + half), Vec4(-1), Vec4(1));
    }
    // Clamping squashes an area wholly off screen to zero width or height, and such an area is
    // dropped.
    if (area.x < area.z && area.y < area.w) edgeAreas_.push_back(area);
}

void FrameBuilder::mergeEdgeAreas() {
    const auto overlap = [](const Vec4& a, const Vec4& b) {
        return a.x <= b.z && b.x <= a.z && a.y <= b.w && b.y <= a.w;
    };
    // Each area takes in every later one it overlaps, until none overlap: a heap of copies is
    // one area, a scattered few stay apart.
    for (bool merged = true; merged;) {
        // A grown area may now reach one it was already compared with, so passes repeat until one
        // changes nothing. Each merge removes an area, so this ends.
        merged = false;
        for (size_t i = 0; i < edgeAreas_.size(); ++i)
            for (size_t j = i + 1; j < edgeAreas_.size();) {
                if (!overlap(edgeAreas_[i], edgeAreas_[j])) {
                    ++j;
                    continue;
                }
                const Vec4 b = edgeAreas_[j];
                edgeAreas_[i] =
                    Vec4(glm::min(Vec2(edgeAreas_[i]), Vec2(b)),
                         glm::max(Vec2(edgeAreas_[i].z, edgeAreas_[i].w), Vec2(b.z, b.w)));
                // The last area fills the gap, as order does not matter; j stays put so that the
                // moved area is tested as well.
                edgeAreas_[j] = edgeAreas_.back();
                edgeAreas_.pop_back();
                merged = true;
            }
    }
}

bool FrameBuilder::visible(Vec3 center, float radius) const {
    // The planes have unit normals, so the sum is a distance in world units and can be compared
    // with the radius. The test errs towards drawing: a sphere just outside a frustum corner may
    // pass.
    for (const Vec4& plane : planes_)
        if (glm::dot(Vec3(plane), center) + plane.w < -radius) return false;
    // Fog goes by depth along the view, as the shaders have it.
    return fogCull_ <= 0 || glm::dot(center - view_.position, view_.forward) - radius < fogCull_;
}

// The order matters: the gathering steps read the view, planes, fog limit and object sets, and the
// shadows also need the light.
void FrameBuilder::build(const RenderWorld& world, const Camera& camera) {
    const Mat4 placement = camera.viewPlacement();
    view_.view = camera.viewMatrix();
    view_.projection = camera.projectionMatrix();
    view_.viewProjection = view_.projection * view_.view;
    view_.position = Vec3(placement[3]);
    view_.right = glm::normalize(Vec3(placement[0]));
    view_.up = glm::normalize(Vec3(placement[1]));
    view_.forward = glm::normalize(Vec3(placement[2]));
    view_.tanHalfFov = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    view_.aspect = camera.aspect();

    // Frustum planes (inward normals) from the rows of the view-projection matrix.
    const Mat4& m = view_.viewProjection;
    const Vec4 row[4] = {glm::row(m, 0), glm::row(m, 1), glm::row(m, 2), glm::row(m, 3)};
    // A point is inside when its clip x, y and z each lie between -w and w, so every plane is the
    // w row plus or minus one other row.
    const Vec4 raw[6] = {row[3] + row[0], row[3] - row[0], row[3] + row[1],
                         row[3] - row[1], row[3] + row[2], row[3] - row[2]};
    for (int i = 0; i < 6; ++i) planes_[i] = raw[i] / glm::length(Vec3(raw[i]));
    const RenderSettings& settings = world.settings;
    view_.fog = settings.fog && camera.fog;
    // Zero turns the fog test in visible() off.
    fogCull_ = view_.fog ? settings.fogEnd : 0;

    light_ = kDefaultLight;
    if (!world.all<DirectionalLight>().empty()) {
        const DirectionalLight& sun = *world.all<DirectionalLight>().front();
        const Vec3 forward(sun.transform().drawMatrix()[2]);
        // An object scaled to nothing has no forward axis to normalise; the default direction then
        // stays, though the colour is still the light's own.
        if (glm::length(forward) > 1e-6f) light_.toLight = -glm::normalize(forward);
        light_.color = {sun.color.r * sun.intensity, sun.color.g * sun.intensity,
                        sun.color.b * sun.intensity, 1};
    }

    ownSet_ = camera.objectSet.get();
    otherSets_.clear();
    // The camera's own set is left out here, since draws() handles it first.
    for (const Camera* other : world.all<Camera>())
        if (other != &camera && other->objectSet) otherSets_.push_back(other->objectSet.get());

    stats_ = {};
    gatherMeshes(world, camera);
    gatherShadows(world, camera);
    gatherParticles(world, camera);
    gatherTrails(world, camera);
}

void FrameBuilder::gatherMeshes(const RenderWorld& world, const Camera& camera) {
    batchIndex_.clear();
    // Only the count is reset: the entries of pending_ keep their instance lists, whose memory is
    // reused by the next build.
    pendingUsed_ = 0;
    instances_.clear();
    transparentSort_.clear();
    opaque_.clear();
    transparent_.clear();
    transparentInstances_.clear();
    edgeAreas_.clear();

    for (const MeshRenderer* renderer : world.all<MeshRenderer>()) {
        ++stats_.renderers;
        const Material* material = renderer->material.get();
        const GameObject& object = renderer->gameObject();
        if (!material || !draws(camera, object)) continue;
        const MeshFilter* filter = object.getComponent<MeshFilter>();
        if (!filter || !filter->mesh) continue;
        const Mesh& mesh = filter->mesh->drawn();
        if (mesh.indices.empty()) continue;

        const Mat4 model = renderer->transform().drawMatrix();
        const Bounds& bounds = boundsOf(mesh);
        const Vec3 center(model * Vec4(bounds.center, 1));
        const float radius = bounds.placedRadius(model);
        if (!visible(center, radius)) continue;
        ++stats_.drawn;
        stats_.triangles += static_cast<int>(mesh.triangleCount());
        if (material->smoothEdges) addEdgeArea(center, radius);

        const Mat3 linear(model);
        // The inverse transpose keeps normals perpendicular to their surfaces when the scale
        // differs between axes.
        const MeshInstance instance{model, glm::inverseTranspose(linear), tintOf(*material),
                                    material->emission};
        const float distance = glm::distance(center, view_.position);
        // A negative determinant means the placement mirrors the mesh and reverses its triangle
        // winding, so mirrored copies cannot share a batch with the others.
        const BatchKey key{
            &mesh,           material->mainTexture.get(), material->shading,
            material->gloss, material->textureScale,      glm::determinant(linear) < 0};
        if (material->shading == Material::Shading::Transparent) {
            // Each transparent copy is a batch of one, because blending needs an order across all
            // meshes. Its first index points into transparentInstances_ until the sort below is
            // done.
            transparentSort_.push_back(
                {distance,
                 MeshBatch{key.mesh, key.texture, key.shading, key.gloss, key.textureScale,
                           key.mirrored, transparentInstances_.size(), 1}});
            transparentInstances_.push_back(instance);
            continue;
        }
        // A new key is given the index of the next unused entry, which the block below then
        // claims. The batch reference is taken only afterwards, as growing pending_ may move its
        // entries.
        auto [slot, added] = batchIndex_.try_emplace(key, pendingUsed_);
        if (added) {
            if (pendingUsed_ == pending_.size()) pending_.emplace_back();
            Pending& fresh = pending_[pendingUsed_++];
            fresh.key = key;
            fresh.nearest = distance;
            fresh.instances.clear();
        }
        Pending& batch = pending_[slot->second];
        batch.nearest = std::min(batch.nearest, distance);
        batch.instances.push_back({distance, instance});
    }

    mergeEdgeAreas();

    // Opaque: nearest batch first, and nearest copy first inside each, so that the depth test
    // rejects hidden fragments before they are shaded.
    std::sort(pending_.begin(), pending_.begin() + static_cast<long>(pendingUsed_),
              [](const Pending& a, const Pending& b) { return a.nearest < b.nearest; });
    batchIndex_.clear();  // indices into pending_ are stale after the sort
    for (size_t i = 0; i < pendingUsed_; ++i) {
        Pending& batch = pending_[i];
        std::sort(batch.instances.begin(), batch.instances.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        // The start is the array's size before this batch's copies are added: batches of 3 and 2
        // copies start at 0 and 3.
        opaque_.push_back({batch.key.mesh, batch.key.texture, batch.key.shading, batch.key.gloss,
                           batch.key.textureScale, batch.key.mirrored, instances_.size(),
                           batch.instances.size()});
        for (const auto& entry : batch.instances) instances_.push_back(entry.second);
    }

    // Farthest first, so that nearer surfaces blend over those behind them. Distances are taken to
    // the centres of the bounds.
    std::sort(transparentSort_.begin(), transparentSort_.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [distance, batch] : transparentSort_) {
        instances_.push_back(transparentInstances_[batch.first]);
        // The index is moved to the shared array: after 5 opaque copies, the farthest transparent
        // one is number 5.
        batch.first = instances_.size() - 1;
        transparent_.push_back(batch);
    }
}

void FrameBuilder::gatherShadows(const RenderWorld& world, const Camera& camera) {
    shadows_.clear();
    for (const BlobShadow* shadow : world.all<BlobShadow>()) {
        const GameObject& object = shadow->gameObject();
        if (!draws(camera, object) || !hasVisibleRenderer(object)) continue;
        const Mat4 model = object.transform().drawMatrix();
        const float height = model[3].y - shadow->groundHeight;
        if (height < -0.1f) continue;  // dropped below the ground
        // At height 3 with a fade height of 6 the rise is 0.5: half the opacity is left and the
        // radius grows by a fifth. The lower bound on fadeHeight avoids a division by zero.
        const float rise = std::clamp(height / std::max(shadow->fadeHeight, 1e-3f), 0.0f, 1.0f);
        const float opacity = shadow->opacity * (1 - rise);
        if (opacity <= 0.005f) continue;
        const float scale = std::max(glm::length(Vec3(model[0])), glm::length(Vec3(model[2])));
        const float radius = shadow->radius * scale * (1 + 0.4f * rise);  // higher: wider, fainter
        // Cast away from the sun as far as the object stands above the ground, and drawn out
        // the lower the sun, within reason.
        const Vec2 away = -Vec2(light_.toLight.x, light_.toLight.z);
        const float awayLength = glm::length(away);
        // With the sun straight overhead there is no direction away from it; any unit vector will
        // do, because the shift and the stretch are then almost nothing.
        const Vec2 direction = awayLength > 1e-4f ? away / awayLength : Vec2(1, 0);
        // The slope is the sideways distance per unit of height. For a sun direction 0.8 across
        // and 0.6 up it is 1.33, so an object 0.5 above the ground casts its shadow 0.67 away,
        // drawn out 1.47 times. The shift stops at one radius.
        const float slope = awayLength / std::max(light_.toLight.y, 0.35f);
        const float shift = std::min(std::max(height, 0.0f) * slope, radius);
        const float length = 1 + std::min(0.35f * slope, 0.6f);
        const Vec3 center(model[3].x + direction.x * shift, shadow->groundHeight,
                          model[3].z + direction.y * shift);
        if (!visible(center, radius * length)) continue;
        // The second vector holds the ground direction as world x and z, then the stretch and the
        // opacity.
        shadows_.push_back({Vec4(center, radius), Vec4(direction.x, direction.y, length, opacity)});
    }
}

// Adds one entry per particle, without the frustum or fog test that meshes and shadows go through.
void FrameBuilder::gatherParticles(const RenderWorld& world, const Camera& camera) {
    particles_.clear();
    for (const ParticleEffect* effect : world.all<ParticleEffect>()) {
        if (!draws(camera, effect->gameObject())) continue;
        const ParticlePreset& preset = effect->tuning();
        const float shape = static_cast<float>(preset.shape);
        for (const ParticleEffect::Particle& p : effect->particles()) {
            const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
            // Goes from full size at birth to endSize times that at death: with endSize 3, a
            // particle is twice its size halfway.
            const float size = p.size * (1 + (preset.endSize - 1) * t);
            // Paper stays solid until it is nearly gone; puffs and glints thin out all along.
            const float fadeOut =
                preset.shape == ParticleShape::Square ? std::clamp((1 - t) * 5, 0.0f, 1.0f) : 1 - t;
            // Full strength is reached after a twelfth of the lifetime, so particles do not pop
            // in.
            const float fadeIn = std::clamp(t * 12, 0.0f, 1.0f);
            Color color = p.color;
            color.a *= fadeIn * fadeOut;
            particles_.push_back(
                {Vec4(p.position, size), color, Vec2(glm::radians(p.rotation), shape)});
        }
    }
}

// Ribbons are built from the eye position and the engine's current time, so they hold for this
// camera and this moment only. The trails all append to one shared list.
void FrameBuilder::gatherTrails(const RenderWorld& world, const Camera& camera) {
    ribbons_.clear();
    const double now = camera.scene().engine().time().time;
    for (const Trail* trail : world.all<Trail>())
        if (draws(camera, trail->gameObject()))
            appendTrailRibbon(*trail, now, view_.position, ribbons_);
}

}  // namespace eng
