#include "content/meshes/ball_meshes.h"

#include <vector>

#include "content/meshes/model_kit.h"

namespace ruzar {

namespace {

using eng::Vec2;

// A smooth lathed can: flat lids that round softly into the side.
std::shared_ptr<eng::Mesh> can() {
    const std::vector<Vec2> profile = {{0, -0.5f},     {0.33f, -0.5f}, {0.38f, -0.43f},
                                       {0.38f, 0.43f}, {0.33f, 0.5f},  {0, 0.5f}};
    return eng::makeLathe(profile, 10);
}

// A brilliant-cut gem: pointed pavilion, wide girdle, flat table on top; faceted.
std::shared_ptr<eng::Mesh> gem() {
    const std::vector<Vec2> profile = {{0, -0.5f}, {0.5f, 0.08f}, {0.3f, 0.4f}, {0, 0.4f}};
    return eng::makeLathe(profile, 8, true);
}

}  // namespace

std::shared_ptr<eng::Mesh> makeBallMesh(BallShape shape) {
    std::shared_ptr<eng::Mesh> mesh;
    const char* name = "";
    switch (shape) {
        case BallShape::Sphere:
            mesh = eng::makeIcosphere(0.5f, 1);
            name = "ball_sphere";
            break;
        case BallShape::Cube:
            mesh = eng::makeBevelledBox({0.9f, 0.9f, 0.9f}, 0.15f);
            name = "ball_cube";
            break;
        case BallShape::Pill:
            // Lying across the track, so the camera sees its long side.
            mesh = eng::makeCapsule(0.3f, 1.0f, 10, 2);
            eng::transformMesh(*mesh, at({0, 0, 0}, {0, 0, 90}));
            name = "ball_pill";
            break;
        case BallShape::Gem:
            mesh = gem();
            name = "ball_gem";
            break;
        case BallShape::Can:
            mesh = can();
            name = "ball_can";
            break;
    }
    // Centred on the origin whatever the profile's own centre.
    const eng::Bounds b = eng::meshBounds(*mesh);
    eng::transformMesh(*mesh, at(-b.centre()));
    return named(name, *mesh);
}

std::shared_ptr<eng::Mesh> makeCrystalMesh() {
    const std::vector<Vec2> profile = {{0, -0.5f}, {0.26f, -0.24f}, {0.3f, 0.18f}, {0, 0.5f}};
    return named("crystal", *eng::makeLathe(profile, 6, true));
}

}  // namespace ruzar
