#include "engine/render/mesh.h"

#include "engine/core/misuse.h"

namespace eng {

std::shared_ptr<Mesh> Mesh::madeOnFirstUse(std::string name,
                                           std::function<std::shared_ptr<Mesh>()> make) {
    auto standIn = std::make_shared<Mesh>(name);
    standIn->made_ = std::make_shared<MadeOnFirstUse<std::shared_ptr<Mesh>>>(
        [name = std::move(name), make = std::move(make)] {
            std::shared_ptr<Mesh> mesh = make();
            if (!mesh) {
                misuse("Mesh::madeOnFirstUse", name + ": its function made no mesh");
                return std::make_shared<Mesh>(name);
            }
            // The name is what the scene knows it by; the geometry must be the one named so.
            if (mesh->name() != name)
                misuse("Mesh::madeOnFirstUse", name + ": its function made " + mesh->name());
            return mesh;
        });
    return standIn;
}

}  // namespace eng
