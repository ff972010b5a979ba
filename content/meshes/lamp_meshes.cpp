/*
 * Assembles the post from primitives standing on y = 0, and makes the bulb separately about its
 * own origin, so its user must move it out to the head.
 */
#include "content/meshes/lamp_meshes.h"

#include "content/meshes/model_kit.h"
#include "content/textures/colours.h"
#include "engine/render/primitives.h"

namespace ruzar {

std::shared_ptr<eng::Mesh> makeLampPost() {
    auto m = newModel("lamp_post");
    const eng::Paint metal{hex(0x3B4252), {0, 0, 1, 1}};
    eng::appendMesh(*m, *eng::makeCylinder(0.22f, 0.14f, kLampHeight, 8),
                    at({0, kLampHeight / 2, 0}), metal);
    eng::appendMesh(*m, *eng::makeCylinder(0.38f, 0.38f, 0.4f, 8), at({0, 0.2f, 0}), metal);
    // The arm is 2.6 long and centred at x = 1.2, so it runs from -0.1 to 2.5, a little past both
    // the post's axis and the bulb's.
    eng::appendMesh(*m, *eng::makeBevelledBox({kLampReach + 0.2f, 0.16f, 0.16f}, 0.04f),
                    at({kLampReach / 2, kLampHeight - 0.1f, 0}), metal);
    // The shade over the bulb.
    eng::appendMesh(*m, *eng::makeCone(0.75f, 0.55f, 10), at({kLampReach, kLampHeight - 0.45f, 0}),
                    metal);
    return m;
}

std::shared_ptr<eng::Mesh> makeLampBulb() {
    return named("lamp_bulb", *eng::makeUvSphere(0.42f, 10, 6));
}

}  // namespace ruzar
