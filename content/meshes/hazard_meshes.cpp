#include "content/meshes/hazard_meshes.h"

#include <cmath>

#include "content/meshes/model_kit.h"
#include "content/textures/texture_painter.h"

namespace ruzar {

namespace {

using eng::Vec3;

// Parts are modelled at a convenient size; the finished model is scaled to what reads from the
// camera.
std::shared_ptr<eng::Mesh> scaled(std::shared_ptr<eng::Mesh> mesh, float scale) {
    eng::transformMesh(*mesh, at({0, 0, 0}, {0, 0, 0}, {scale, scale, scale}));
    return mesh;
}

void add(eng::Mesh& into, const std::shared_ptr<eng::Mesh>& part, const eng::Mat4& where,
         uint32_t colour) {
    eng::appendMesh(into, *part, where, {hex(colour), {0, 0, 1, 1}});
}

// Two googly eyes looking down the track (+z) from `centre`, `apart` between them.
void eyes(eng::Mesh& into, Vec3 centre, float apart, float size) {
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 eye = centre + Vec3(side * apart * 0.5f, 0, 0);
        add(into, eng::makeIcosphere(size, 1), at(eye), 0xFFFFFF);
        add(into, eng::makeIcosphere(size * 0.5f, 1), at(eye + Vec3(0, -size * 0.1f, size * 0.7f)),
            0x212529);
    }
}

}  // namespace

std::shared_ptr<eng::Mesh> makeBinMonster() {
    auto m = newModel("bin_monster");
    // The bin: a tapering tub with a rim and two ribs.
    add(*m, eng::makeCylinder(0.8f, 0.95f, 1.9f, 14, true, true), at({0, 0.95f, 0}), 0x2F9E44);
    add(*m, eng::makeTorus(0.97f, 0.09f, 14, 4), at({0, 1.9f, 0}), 0x2B8A3E);
    for (const float y : {0.55f, 1.25f})
        add(*m, eng::makeTorus(0.87f + y * 0.06f, 0.05f, 14, 3), at({0, y, 0}), 0x37B24D);
    // The dark, hungry inside.
    add(*m, eng::makeCylinder(0.82f, 0.82f, 0.05f, 14), at({0, 1.86f, 0}), 0x1A1A1A);
    // Teeth round the front of the rim.
    for (int i = -3; i <= 3; ++i) {
        const float a = static_cast<float>(i) * 0.32f;
        const Vec3 p{std::sin(a) * 0.86f, 1.8f, std::cos(a) * 0.86f};
        add(*m, eng::makeCone(0.1f, 0.28f, 4, true), at(p, {180, 0, 0}), 0xF8F9FA);
    }
    // The lid thrown back like an upper jaw, with the eyes on it.
    add(*m, eng::makeCylinder(1.0f, 1.0f, 0.14f, 14, true, true),
        at({0, 2.55f, -0.75f}, {-70, 0, 0}), 0x2B8A3E);
    add(*m, eng::makeBevelledBox({0.6f, 0.12f, 0.16f}, 0.04f), at({0, 3.05f, -0.55f}, {-70, 0, 0}),
        0x212529);
    eyes(*m, {0, 2.45f, -0.45f}, 0.8f, 0.28f);
    return scaled(m, kBinMonsterScale);
}

std::shared_ptr<eng::Mesh> makePufferfish() {
    auto m = newModel("pufferfish");
    const Vec3 centre{0, 0, 0};
    add(*m, eng::makeIcosphere(1.05f, 2, true), at(centre, {0, 0, 0}, {1, 0.92f, 1.05f}), 0xFCC419);
    // Belly and spikes.
    add(*m, eng::makeIcosphere(0.9f, 1, true), at(centre + Vec3(0, -0.3f, 0.12f)), 0xFFF3BF);
    for (int ring = 0; ring < 3; ++ring) {
        const float tilt = -40.0f + 40.0f * static_cast<float>(ring);
        for (int i = 0; i < 8; ++i) {
            const float around = 45.0f * static_cast<float>(i) + 22.5f * static_cast<float>(ring);
            add(*m, eng::makeCone(0.12f, 0.5f, 4, true),
                at(centre, {tilt + 90, around, 0}) * at({0, 1.12f, 0}), 0xE67700);
        }
    }
    // The wide-open mouth at the front, lips and all.
    add(*m, eng::makeTorus(0.42f, 0.12f, 12, 4), at(centre + Vec3(0, -0.15f, 0.98f), {90, 0, 0}),
        0xF76707);
    add(*m, eng::makeCylinder(0.4f, 0.4f, 0.06f, 12),
        at(centre + Vec3(0, -0.15f, 0.96f), {90, 0, 0}), 0x5C1A1A);
    eyes(*m, centre + Vec3(0, 0.42f, 0.72f), 0.9f, 0.24f);
    // Fins and tail.
    for (const float side : {-1.0f, 1.0f})
        add(*m, eng::makeBevelledBox({0.5f, 0.08f, 0.4f}, 0.03f),
            at(centre + Vec3(side * 1.05f, -0.1f, 0), {0, 0, side * 30}), 0xF59F00);
    add(*m, eng::makeCone(0.45f, 0.6f, 4, true), at(centre + Vec3(0, 0, -1.2f), {-90, 0, 0}),
        0xF59F00);
    return scaled(m, kPufferfishScale);
}

std::shared_ptr<eng::Mesh> makeSlidingWall(float length) {
    auto m = newModel("sliding_wall");
    // A chunky barrier of red and white blocks, on two dark feet with warning lamps.
    constexpr int kBlocks = 8;
    const float block = length / kBlocks;
    // Two rows of blocks, the upper one shifted by a stripe, over feet 0.9 tall.
    constexpr float kRow = 0.8f;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < kBlocks; ++i) {
            const float x = (static_cast<float>(i) + 0.5f) * block - length * 0.5f;
            add(*m, eng::makeBevelledBox({block, kRow, 0.6f}, 0.06f),
                at({x, 0.9f + kRow * (static_cast<float>(row) + 0.5f), 0}),
                (i + row) % 2 == 0 ? 0xF03E3E : 0xF8F9FA);
        }
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (length * 0.5f - 0.6f);
        add(*m, eng::makeBevelledBox({0.3f, 0.9f, 0.3f}, 0.05f), at({x, 0.45f, 0}), 0x495057);
        add(*m, eng::makeBevelledBox({1.1f, 0.16f, 0.9f}, 0.04f), at({x, 0.08f, 0}), 0x343A40);
        add(*m, eng::makeIcosphere(0.24f, 1), at({x, kSlidingWallHeight - 0.2f + 0.24f, 0}),
            0xFFA94D);
    }
    return m;
}

std::shared_ptr<eng::Mesh> makeBarrel() {
    auto m = newModel("barrel");
    const eng::Vec2 profile[] = {{0, 0},       {0.62f, 0},    {0.7f, 0.4f},  {0.74f, 0.9f},
                                 {0.7f, 1.4f}, {0.62f, 1.8f}, {0.56f, 1.8f}, {0, 1.8f}};
    add(*m, eng::makeLathe(profile, 16), at({0, 0, 0}), 0xE03131);
    for (const float y : {0.25f, 1.55f})
        add(*m, eng::makeTorus(0.7f, 0.05f, 16, 3), at({0, y, 0}), 0x343A40);
    // The warning band: yellow with a dark flame mark, facing every way.
    add(*m, eng::makeCylinder(0.755f, 0.755f, 0.42f, 16, false), at({0, 0.9f, 0}), 0xFCC419);
    for (int i = 0; i < 4; ++i)
        add(*m, eng::makeCone(0.1f, 0.3f, 3, true),
            at({0, 0.9f, 0}, {0, 0, 0}, {1, 1, 1}) *
                at({std::sin(1.5708f * static_cast<float>(i)) * 0.78f, 0,
                    std::cos(1.5708f * static_cast<float>(i)) * 0.78f}),
            0x212529);
    add(*m, eng::makeCylinder(0.56f, 0.56f, 0.04f, 16), at({0, 1.76f, 0}), 0x2B2B2B);
    return scaled(m, kBarrelScale);
}

std::shared_ptr<eng::Mesh> makeFlames() {
    auto m = newModel("flames");
    add(*m, eng::makeCone(0.5f, 1.0f, 7, true), at({0, 0.5f, 0}), 0xFF6B00);
    add(*m, eng::makeCone(0.32f, 1.2f, 6, true), at({0.12f, 0.6f, 0.05f}, {0, 25, 0}), 0xFFA94D);
    add(*m, eng::makeCone(0.18f, 0.9f, 5, true), at({-0.1f, 0.5f, -0.05f}, {0, 60, 0}), 0xFFE066);
    return scaled(m, kBarrelScale);
}

}  // namespace ruzar
