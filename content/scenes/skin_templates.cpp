/*
 * Builds one template per skin, each a root with a turning node, a model under that, and three
 * mesh parts. The loop index picks the name, livery and add-on alike, so those tables must keep
 * the same order. The returned list follows it too.
 */
#include "content/scenes/skin_templates.h"

#include <array>
#include <memory>
#include <string>

#include "content/meshes/meshes.h"
#include "content/textures/textures.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "game/menus/str_name.h"

namespace ruzar {

namespace {

// The names on the shop's pages, by Skin.
constexpr std::array<const char*, kSkinCount> kSkinNames = {"CLASSIC",   "RESCUE", "POLICE",
                                                            "ICE CREAM", "ZEBRA",  "GOLD"};

// The part keeps the model's origin, so the meshes must already be modelled to fit together.
void addPart(eng::Scene& s, const char* name, eng::Transform& parent,
             std::shared_ptr<eng::Mesh> mesh, std::shared_ptr<eng::Material> material) {
    eng::GameObject& part = s.create(name, &parent);
    part.addComponent<eng::MeshFilter>().mesh = std::move(mesh);
    part.addComponent<eng::MeshRenderer>().material = std::move(material);
}

std::shared_ptr<eng::Material> material(std::string name, std::shared_ptr<eng::Texture> texture,
                                        float gloss) {
    auto m = std::make_shared<eng::Material>(std::move(name), eng::Color{1, 1, 1, 1});
    m->mainTexture = std::move(texture);
    m->gloss = gloss;
    return m;
}

}  // namespace

std::vector<eng::Ref<eng::GameObject>> addSkinTemplates(eng::Scene& s) {
    const GameMeshes& meshes = gameMeshes();
    // The chassis and the add-ons are vertex-coloured: one untextured white material serves all.
    const auto painted = material("MachineParts", nullptr, 0.35f);
    // Shared by every chassis and add-on: changing this material at run time would recolour all
    // skins at once.
    std::vector<eng::Ref<eng::GameObject>> skins;
    for (size_t i = 0; i < kSkinCount; ++i) {
        eng::GameObject& root = s.createTemplate(std::string("Skin ") + kSkinNames[i]);
        root.addComponent<str_name>().skinName = kSkinNames[i];
        // The turning node stands over the model's place, so the display turns it about itself.
        eng::GameObject& turn = s.create("Turn", &root.transform());
        // A half turn of the root takes z from -kMachineModelShift to +kMachineModelShift, where
        // the machine's star coat sits.
        turn.transform().setLocalPosition({0, 0, -kMachineModelShift});
        eng::GameObject& model = s.create("Model", &turn.transform());
        // Faces the model to -z; the root's half turn on the machine adds up to 360 degrees, so it
        // drives forwards.
        model.transform().setLocalEulerAngles({0, 180, 0});
        addPart(s, "Chassis", model.transform(), meshes.machineChassis, painted);
        // Each skin gets a body material of its own, since the livery texture differs.
        addPart(s, "Body", model.transform(), meshes.machineBody,
                material(std::string("Livery ") + kSkinNames[i], gameTextures().liveries[i], 0.5f));
        addPart(s, "AddOn", model.transform(), meshes.skinAddOns[i], painted);
        skins.emplace_back(&root);
    }
    return skins;
}

}  // namespace ruzar
