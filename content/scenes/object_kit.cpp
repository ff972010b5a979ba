/*
 * Makes the parts that scene builders assemble: materials, drawn objects, box volumes and particle
 * effects. Each function returns what it made, so a caller can set whatever the parameters leave
 * out.
 */
#include "content/scenes/object_kit.h"

#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

namespace ruzar {

std::shared_ptr<eng::Material> material(std::string name, eng::Color color,
                                        std::shared_ptr<eng::Texture> texture, eng::Vec2 tiling,
                                        float gloss) {
    // Every call makes a new material; objects share one only when the caller passes the same
    // pointer to each.
    auto m = std::make_shared<eng::Material>(std::move(name), color);
    m->mainTexture = std::move(texture);
    m->textureScale = tiling;
    m->gloss = gloss;
    return m;
}

eng::GameObject& meshObject(eng::Scene& s, std::string name, eng::Transform* parent,
                            std::shared_ptr<eng::Mesh> mesh, std::shared_ptr<eng::Material> mat,
                            eng::Vec3 position, eng::Vec3 scale) {
    eng::GameObject& go = s.create(std::move(name), parent);
    go.addComponent<eng::MeshFilter>().mesh = std::move(mesh);
    go.addComponent<eng::MeshRenderer>().material = std::move(mat);
    // Position and scale are relative to the parent. Rotation is not set here, so a caller that
    // needs a turn applies it afterwards.
    go.transform().setLocalPosition(position);
    go.transform().setLocalScale(scale);
    return go;
}

eng::BoxVolume& addBox(eng::GameObject& go, eng::Vec3 size, eng::Vec3 centre, bool trigger) {
    auto& box = go.addComponent<eng::BoxVolume>();
    box.setSize(size);
    box.setCentre(centre);
    box.setTrigger(trigger);
    return box;
}

eng::ParticleEffect& effect(eng::Scene& s, std::string name, eng::Transform& parent, eng::Vec3 at,
                            Effect kind, eng::Color color) {
    eng::GameObject& go = s.create(std::move(name), &parent);
    go.transform().setLocalPosition(at);
    auto& ps = go.addComponent<eng::ParticleEffect>();
    // The preset is kept as a plain number, so the values of Effect decide which one plays.
    // Looping and playing on awake stay at their defaults unless the caller sets them.
    ps.preset = static_cast<int>(kind);
    ps.startColor = color;
    return ps;
}

}  // namespace ruzar
