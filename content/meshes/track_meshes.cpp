/*
 * Builds the stage's track pieces, either by naming a copy of an engine primitive or by appending
 * many boxes to one new mesh. The simple pieces have unit size, so the scene scales them. The cup
 * and bridge are laid out in world units, with their measurements derived from a few constants.
 */
#include "content/meshes/track_meshes.h"

#include <vector>

#include "content/meshes/model_kit.h"

namespace ruzar {

std::shared_ptr<eng::Mesh> makeUnitBox() {
    return named("unit_box", *eng::makeBox());
}

std::shared_ptr<eng::Mesh> makeSideWall() {
    const std::vector<eng::Vec2> profile = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.15f},
                                            {0.4f, 0.36f},  {0.2f, 0.5f},  {-0.2f, 0.5f},
                                            {-0.4f, 0.36f}, {-0.5f, 0.15f}};
    return named("side_wall", *eng::makeExtrusion(profile, 1.0f, false));
}

std::shared_ptr<eng::Mesh> makeWaterSurface() {
    return named("water_surface", *eng::makePlane());
}

std::shared_ptr<eng::Mesh> makeCupBody() {
    auto m = newModel("cup_body");
    constexpr float kWidth = 30, kLength = 10, kDepth = 3, kWall = 0.6f;
    const auto board = [&](eng::Vec3 size, eng::Vec3 centre, float tone) {
        eng::appendMesh(*m, *eng::makeBevelledBox(size, 0.15f, kPlankTile), at(centre),
                        {{tone, tone, tone, 1}, {0, 0, 1, 1}});
    };
    // The floor is shaded darker so the pit reads as deep from above.
    board({kWidth, 0.5f, kLength}, {0, -kDepth / 2 + 0.25f, 0}, 0.72f);
    // The long walls run the full width and the short ones fit between them, so corners do not
    // overlap: 10 - 2 * 0.6 leaves 8.8, ending at z = 4.4, where the long walls begin.
    for (float side : {-1.0f, 1.0f}) {
        board({kWidth, kDepth, kWall}, {0, 0, side * (kLength - kWall) / 2}, 1.0f);
        board({kWall, kDepth, kLength - 2 * kWall}, {side * (kWidth - kWall) / 2, 0, 0}, 1.0f);
    }
    return m;
}

std::shared_ptr<eng::Mesh> makeBridge() {
    auto m = newModel("bridge");
    constexpr float kWidth = 30, kLength = 11, kPlankThickness = 0.5f;
    constexpr int kPlanks = 10;
    constexpr float kGap = 0.1f;
    // Ten planks have nine gaps between them: (11 - 0.9) / 10 = 1.01 each, so the last plank ends
    // exactly at y = 11.
    const float plankLength = (kLength - kGap * (kPlanks - 1)) / kPlanks;
    for (int i = 0; i < kPlanks; ++i) {
        // Each plank shows one of the texture's four planks, repeated along its length.
        const float v0 = static_cast<float>(i % 4) / 4.0f;
        const float y = plankLength / 2 + static_cast<float>(i) * (plankLength + kGap);
        eng::appendMesh(*m, *eng::makeBevelledBox({kPlankThickness, plankLength, kWidth}, 0.06f),
                        at({-kPlankThickness / 2, y, 0}),
                        region(0, v0, kWidth / kPlankTile, v0 + 0.25f));
    }
    // Two beams under the planks and a low kerb along each edge.
    for (float side : {-1.0f, 1.0f}) {
        // The beams fill x from -1 to -0.5, touching the planks' undersides. The kerbs rise from
        // the walking surface at x = 0 to 0.4, their outer faces flush with the deck's edges.
        eng::appendMesh(*m, *eng::makeBevelledBox({0.5f, kLength, 0.9f}, 0.08f, kPlankTile),
                        at({-kPlankThickness - 0.25f, kLength / 2, side * (kWidth / 2 - 2.5f)}));
        eng::appendMesh(*m, *eng::makeBevelledBox({0.4f, kLength, 0.6f}, 0.1f, kPlankTile),
                        at({0.2f, kLength / 2, side * (kWidth / 2 - 0.3f)}));
    }
    return m;
}

}  // namespace ruzar
