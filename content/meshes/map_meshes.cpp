/*
 * Builds the map's models by joining small primitives into one mesh per object. makeMapObject
 * creates an empty named model and hands it to the builder chosen by the enum value; the builders
 * append their parts, each with a matrix in the object's own frame and a palette swatch. The
 * island takes another path: lathed lobes are tinted facet by facet, stretched to size and
 * overlapped, then a meadow and rocks are laid on top. No state is kept between calls, so each
 * call yields a fresh mesh. Most dimensions are literals that depend on one another, so moving one
 * part usually means moving the parts that rest on it.
 */
#include "content/meshes/map_meshes.h"

#include <array>
#include <cmath>
#include <vector>

#include "content/meshes/beach_items.h"
#include "content/meshes/model_kit.h"
#include "content/meshes/tree_models.h"
#include "content/textures/noise.h"

namespace ruzar {

namespace {

using eng::Vec2;
using eng::Vec3;

// Gives the whole part a single swatch. A part that needs several colours has to be painted by
// triangles and appended without this helper, as the lighthouse tower is.
void add(eng::Mesh& into, const std::shared_ptr<eng::Mesh>& part, const eng::Mat4& where,
         Swatch s) {
    eng::appendMesh(into, *part, where, swatch(s));
}

// A gable roof along z over a `width` x `depth` house, `height` from eaves to ridge.
std::shared_ptr<eng::Mesh> gableRoof(float width, float depth, float height) {
    // The eaves lie at y = 0, so the caller places the roof at the height where its walls end.
    const Vec2 profile[] = {{-width / 2, 0}, {width / 2, 0}, {0, height}};
    return eng::makeExtrusion(profile, depth, false);
}

// `where` is multiplied in front of each part's own placement, so the parts are laid out around
// the hut's origin and the finished hut is then moved as one.
void hut(eng::Mesh& m, const eng::Mat4& where, Swatch walls, Swatch roof) {
    add(m, eng::makeBevelledBox({2.2f, 2, 2.2f}, 0.08f), where * at({0, 1, 0}), walls);
    add(m, gableRoof(2.7f, 2.6f, 1.1f), where * at({0, 2, 0}), roof);
    // Centred at z = 1.11 against a wall face at 1.1, so the door stands 0.05 proud of the wall
    // instead of sharing its plane.
    add(m, eng::makeBox({0.7f, 1.2f, 0.08f}), where * at({0, 0.6f, 1.11f}), Swatch::Wood);
    add(m, eng::makeBox({2.3f, 0.18f, 2.3f}), where * at({0, 0.09f, 0}), Swatch::Cream);
}

void beachHuts(eng::Mesh& m) {
    constexpr Swatch kWalls[] = {Swatch::Pink, Swatch::Teal, Swatch::Yellow};
    constexpr Swatch kRoofs[] = {Swatch::White, Swatch::Blue, Swatch::Red};
    // Centres fall at x = -3, 0 and 3. The roofs are 2.7 wide, which leaves 0.3 between
    // neighbours.
    for (int i = 0; i < 3; ++i)
        hut(m, at({(static_cast<float>(i) - 1) * 3.0f, 0, 0}), kWalls[i], kRoofs[i]);
}

// A plank walk out to sea along +x, on posts standing in the water.
void pier(eng::Mesh& m) {
    constexpr int kPlanks = 14;
    // A step of 0.78 for planks 0.7 wide leaves gaps of 0.08. The last plank is centred at 13 *
    // 0.78 = 10.14; the posts and the flag have their own fixed positions, so a change of kPlanks
    // must move them too.
    for (int i = 0; i < kPlanks; ++i)
        add(m, eng::makeBox({0.7f, 0.16f, 2.4f}), at({static_cast<float>(i) * 0.78f, 0.55f, 0}),
            i % 2 == 0 ? Swatch::Wood : Swatch::Cream);
    // Each post spans y -1.2 to 0.6: its foot is under the water line and its top ends inside the
    // planks, which fill 0.47 to 0.63.
    for (int i = 0; i <= 4; ++i)
        for (const float z : {-1.1f, 1.1f})
            add(m, eng::makeCylinder(0.14f, 0.14f, 1.8f, 6, true, true),
                at({static_cast<float>(i) * 2.6f, -0.3f, z}), Swatch::Bark);
    addFlag(m, at({10.6f, 0.6f, 1.1f}), 1.8f, Swatch::Yellow);
}

void lighthouse(eng::Mesh& m) {
    const std::vector<Vec2> tower = {{1.3f, 0}, {1.3f, 0.6f}, {1.0f, 1}, {0.75f, 6.5f}, {0, 6.5f}};
    auto body = eng::makeLathe(tower, 10, true);
    // Colour is chosen once per triangle, so a stripe's edge follows the facets. Above the cream
    // foot the height is counted in steps of 1.4: y = 3 gives 2.1 / 1.4 = 1.5, cut to 1, hence
    // white. The early return for the foot also keeps that division from going negative.
    paintTriangles(*body, [](Vec3 c) {
        if (c.y < 0.9f) return swatchUv(Swatch::Cream);
        return swatchUv(static_cast<int>((c.y - 0.9f) / 1.4f) % 2 == 0 ? Swatch::Red
                                                                       : Swatch::White);
    });
    // Appended without a paint, because add would put one swatch over the stripes.
    eng::appendMesh(m, *body, eng::Mat4(1.0f));
    // From here the parts stack without gaps: the gallery fills y 6.5 to 6.7, the lamp 6.7 to 7.6,
    // and the roof starts at 7.6.
    add(m, eng::makeCylinder(1.1f, 1.1f, 0.2f, 10, true, true), at({0, 6.6f, 0}), Swatch::Metal);
    add(m, eng::makeCylinder(0.55f, 0.55f, 0.9f, 8, true, true), at({0, 7.15f, 0}), Swatch::Yellow);
    add(m, eng::makeCone(0.8f, 0.9f, 8, true), at({0, 8.05f, 0}), Swatch::Red);
    add(m, eng::makeBox({0.6f, 1, 0.1f}), at({0, 0.5f, 1.28f}), Swatch::Wood);
}

// Afloat, its bow towards +z.
void sailboat(eng::Mesh& m) {
    // The profile lies in the xy plane and is extruded along z. Its bottom at y = -0.2 sits below
    // the water line, so the boat looks afloat when placed at y = 0.
    const Vec2 hull[] = {{-0.9f, 0.5f}, {-0.55f, -0.2f}, {0.55f, -0.2f}, {0.9f, 0.5f}};
    auto body = eng::makeExtrusion(hull, 4.2f, false);
    add(m, body, eng::Mat4(1.0f), Swatch::White);
    add(m, eng::makeBox({1.7f, 0.12f, 4.1f}), at({0, 0.5f, 0}), Swatch::Wood);
    add(m, eng::makeCylinder(0.07f, 0.07f, 5, 5, false), at({0, 3, 0.4f}), Swatch::Wood);
    // Both sails have x = 0 at all three points, which keeps them in the boat's centre plane: the
    // white one reaches aft to z = -1.8, the red one forward to z = 2.4.
    addPennant(m, {0, 5.3f, 0.5f}, {0, 0.9f, 0.5f}, {0, 0.9f, -1.8f}, Swatch::White);
    addPennant(m, {0, 4.6f, 0.6f}, {0, 0.9f, 2.4f}, {0, 0.9f, 0.6f}, Swatch::Red);
}

void sandcastle(eng::Mesh& m) {
    addSandcastle(m, at({0, 0, 0}, {0, 0, 0}, Vec3(2.0f)));
    // The moat is a ring squashed to 0.4 of its height, so its 0.3 tube rises only 0.12 above its
    // centre and reads as water lying on the sand.
    add(m, eng::makeTorus(2.6f, 0.3f, 16, 4, true), at({0, 0.05f, 0}, {0, 0, 0}, {1, 0.4f, 1}),
        Swatch::Blue);
}

void beachBar(eng::Mesh& m) {
    add(m, eng::makeBox({4.4f, 0.3f, 3.4f}), at({0, 0.15f, 0}), Swatch::Wood);
    add(m, eng::makeBevelledBox({3.4f, 1.1f, 0.7f}, 0.06f), at({0, 0.85f, 0.9f}), Swatch::Orange);
    add(m, eng::makeBox({3.6f, 0.12f, 0.9f}), at({0, 1.45f, 0.9f}), Swatch::Cream);
    // Posts run from the floor's top at y = 0.3 to 2.9, slightly into the roof, whose base is at
    // 2.8.
    for (const float x : {-1.9f, 1.9f})
        for (const float z : {-1.4f, 1.4f})
            add(m, eng::makeCylinder(0.1f, 0.1f, 2.6f, 5, false), at({x, 1.6f, z}), Swatch::Bark);
    add(m, eng::makeCone(3.3f, 1.4f, 4, true), at({0, 3.5f, 0}, {0, 45, 0}, {1, 1, 0.8f}),
        Swatch::Yellow);
    for (int i = 0; i < 3; ++i) {
        const float x = (static_cast<float>(i) - 1) * 1.2f;
        add(m, eng::makeCylinder(0.28f, 0.28f, 0.12f, 8, true, true), at({x, 0.95f, 1.75f}),
            Swatch::Red);
        add(m, eng::makeCylinder(0.05f, 0.05f, 0.7f, 4, false), at({x, 0.6f, 1.75f}),
            Swatch::Metal);
    }
    // The glasses rest on the counter top, which ends at y = 1.51.
    add(m, eng::makeCylinder(0.16f, 0.12f, 0.45f, 6, true, true), at({-0.9f, 1.73f, 0.9f}),
        Swatch::Pink);
    add(m, eng::makeCylinder(0.16f, 0.12f, 0.45f, 6, true, true), at({0.8f, 1.73f, 0.9f}),
        Swatch::Green);
}

void palmGrove(eng::Mesh& m) {
    const eng::Paint leaf = swatch(Swatch::Leaf), bark = swatch(Swatch::Bark);
    // All three mesh slots point at the same model, so crown and trunk end up in one mesh under
    // one material. The pointers are borrowed and need only outlast the addPalm calls.
    const TreeTarget palm{&m, leaf, &m, leaf, &m, bark};
    addPalm(palm, at({0, 0, 0}, {0, 20, 0}), 5.5f, 14);
    addPalm(palm, at({2.4f, 0, 1.4f}, {0, 150, 0}), 4.5f, 20);
    addPalm(palm, at({-1.8f, 0, 1.9f}, {0, 260, 0}), 4.0f, 10);
    for (const float x : {0.8f, 1.4f})
        add(m, eng::makeIcosphere(0.25f, 0, true), at({x, 0.25f, -0.6f}), Swatch::Bark);
}

// A wheel in the xy plane, on two A-frames, with a gondola at the end of every spoke.
void ferrisWheel(eng::Mesh& m) {
    // Hub height and radius decide the clearance: the lowest spoke ends at y = 1.2, and its
    // gondola reaches down to 1.2 - 0.45 - 0.35 = 0.4, just over the base's top at 0.3.
    constexpr float kHub = 5.0f, kRadius = 3.8f;
    constexpr int kSpokes = 8;
    constexpr Swatch kGondolas[] = {Swatch::Red,  Swatch::Yellow, Swatch::Blue,   Swatch::Green,
                                    Swatch::Pink, Swatch::Orange, Swatch::Purple, Swatch::Teal};
    for (const float z : {-0.5f, 0.5f}) {
        add(m, eng::makeTorus(kRadius, 0.12f, 24, 4, true), at({0, kHub, z}, {90, 0, 0}),
            Swatch::White);
        // Dividing by the cosine makes a leaning leg still reach the hub's height. The centre is
        // shifted by half of tan(lean) * kHub, about 1.11, so the two tops meet at x = 0 and the
        // feet stand near x = -2.23 and 2.23.
        for (const float lean : {-24.0f, 24.0f})
            add(m, eng::makeBox({0.3f, kHub / std::cos(glm::radians(lean)), 0.3f}),
                at({std::tan(glm::radians(lean)) * kHub / 2, kHub / 2, z * 1.6f}, {0, 0, lean}),
                Swatch::Metal);
    }
    add(m, eng::makeCylinder(0.3f, 0.3f, 2.4f, 8, true, true), at({0, kHub, 0}, {90, 0, 0}),
        Swatch::Metal);
    // kGondolas is indexed by spoke, so it needs at least kSpokes entries.
    for (int i = 0; i < kSpokes; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / kSpokes;
        const float a = glm::radians(angle);
        // Turning an upright box by `angle` about z points it along (-sin, cos), hence the minus
        // sign. Spoke 2, at 90 degrees, ends at (-3.8, 5).
        add(m, eng::makeBox({0.12f, kRadius, 0.12f}),
            at({-std::sin(a) * kRadius / 2, kHub + std::cos(a) * kRadius / 2, 0}, {0, 0, angle}),
            Swatch::White);
        const Vec3 end(-std::sin(a) * kRadius, kHub + std::cos(a) * kRadius, 0);
        // Placed without the spoke's rotation, so every gondola hangs level.
        add(m, eng::makeBevelledBox({0.8f, 0.7f, 0.9f}, 0.1f), at(end - Vec3(0, 0.45f, 0)),
            kGondolas[i]);
    }
    add(m, eng::makeBox({3.6f, 0.3f, 2.6f}), at({0, 0.15f, 0}), Swatch::Cream);
}

// A shack with a rack of surfboards standing in the sand beside it.
void surfSchool(eng::Mesh& m) {
    add(m, eng::makeBevelledBox({2.6f, 1.8f, 2}, 0.08f), at({-1.4f, 0.9f, 0}), Swatch::Teal);
    add(m, eng::makeBox({3, 0.2f, 2.4f}), at({-1.4f, 1.9f, 0}), Swatch::Orange);
    add(m, eng::makeBox({0.8f, 1.1f, 0.08f}), at({-1.4f, 0.55f, 1.01f}), Swatch::Wood);
    constexpr Swatch kBoards[] = {Swatch::Yellow, Swatch::Red, Swatch::Blue, Swatch::Pink};
    // Boards 0.6 wide stand 0.65 apart, flattened to 0.3 in z and tipped by 8 degrees. Their lower
    // ends dip below y = 0.
    for (int i = 0; i < 4; ++i)
        add(m, eng::makeCapsule(0.3f, 2.4f, 8, 2),
            at({0.7f + static_cast<float>(i) * 0.65f, 1.1f, 0.2f}, {-8, 6, 0}, {1, 1, 0.3f}),
            kBoards[i]);
    addFlag(m, at({-2.4f, 2, 0.8f}), 1.6f, Swatch::Blue);
}

void parasols(eng::Mesh& m) {
    addParasol(m, at({-1.8f, 0, 0}), Swatch::Red);
    addParasol(m, at({1.9f, 0, -0.6f}, {0, 40, 0}), Swatch::Blue);
    addTowel(m, at({-0.9f, 0, 1.4f}, {0, 15, 0}), Swatch::Yellow, Swatch::White);
    addTowel(m, at({0.6f, 0, 1.1f}, {0, -10, 0}), Swatch::Pink, Swatch::Purple);
    addDeckchair(m, at({2.6f, 0, 1.2f}, {0, 200, 0}), Swatch::Green);
    addBeachBall(m, at({0.1f, 0, -1.3f}), 0.35f);
}

void lifeguardTower(eng::Mesh& m) {
    for (const float x : {-0.8f, 0.8f})
        for (const float z : {-0.8f, 0.8f})
            add(m, eng::makeBox({0.16f, 2.4f, 0.16f}), at({x, 1.2f, z}), Swatch::White);
    add(m, eng::makeBox({2.2f, 0.18f, 2.2f}), at({0, 2.45f, 0}), Swatch::Wood);
    add(m, eng::makeBevelledBox({1.6f, 1.2f, 1.5f}, 0.06f), at({0, 3.15f, -0.2f}), Swatch::Red);
    add(m, gableRoof(2.1f, 2.1f, 0.6f), at({0, 3.75f, -0.1f}), Swatch::White);
    // A ladder: each rung is 0.45 higher and 0.12 nearer the tower, from y = 0.4, z = 1.68 to y =
    // 2.2, z = 1.2, just in front of the platform's edge at 1.1.
    for (int i = 0; i < 5; ++i)
        add(m, eng::makeBox({0.8f, 0.08f, 0.2f}),
            at({0, 0.4f + 0.45f * static_cast<float>(i), 1.2f + 0.12f * static_cast<float>(4 - i)}),
            Swatch::Wood);
    addFlag(m, at({0.9f, 3.75f, 0.9f}), 1.4f, Swatch::Red);
}

void volleyballCourt(eng::Mesh& m) {
    constexpr float kHalfLength = 3.2f, kHalfWidth = 1.8f;
    for (const float z : {-kHalfLength, kHalfLength})
        add(m, eng::makeBox({kHalfWidth * 2, 0.04f, 0.12f}), at({0, 0.02f, z}), Swatch::White);
    for (const float x : {-kHalfWidth, kHalfWidth})
        add(m, eng::makeBox({0.12f, 0.04f, kHalfLength * 2}), at({x, 0.02f, 0}), Swatch::White);
    for (const float x : {-kHalfWidth - 0.3f, kHalfWidth + 0.3f})
        add(m, eng::makeCylinder(0.08f, 0.08f, 2.2f, 5, false), at({x, 1.1f, 0}), Swatch::Metal);
    // The extra 0.6 is twice the posts' 0.3 offset, so the net ends on the post axes at x = -2.1
    // and 2.1; change both together. The tape below is thicker, 0.07 against 0.05, so its faces
    // stand clear of the net's.
    add(m, eng::makeBox({kHalfWidth * 2 + 0.6f, 0.7f, 0.05f}), at({0, 1.75f, 0}), Swatch::White);
    add(m, eng::makeBox({kHalfWidth * 2 + 0.6f, 0.12f, 0.07f}), at({0, 2.1f, 0}), Swatch::Blue);
    addBeachBall(m, at({0.9f, 0, 1.6f}), 0.3f);
}

}  // namespace

std::string mapObjectName(MapObject object) {
    // Entries follow the order of MapObject. Too many fail to compile, but too few leave null
    // pointers, from which no std::string may be built.
    constexpr std::array<const char*, kMapObjects> kNames = {
        "map_beach_huts",  "map_pier",      "map_lighthouse", "map_sailboat",
        "map_sandcastle",  "map_beach_bar", "map_palm_grove", "map_ferris_wheel",
        "map_surf_school", "map_parasols",  "map_lifeguard",  "map_volleyball"};
    return kNames[static_cast<size_t>(object)];
}

std::shared_ptr<eng::Mesh> makeMapObject(MapObject object) {
    auto m = newModel(mapObjectName(object));
    // There is no default case: a value outside the enumerators would give back the named but
    // empty model.
    switch (object) {
        case MapObject::BeachHuts:
            beachHuts(*m);
            break;
        case MapObject::Pier:
            pier(*m);
            break;
        case MapObject::Lighthouse:
            lighthouse(*m);
            break;
        case MapObject::Sailboat:
            sailboat(*m);
            break;
        case MapObject::Sandcastle:
            sandcastle(*m);
            break;
        case MapObject::BeachBar:
            beachBar(*m);
            break;
        case MapObject::PalmGrove:
            palmGrove(*m);
            break;
        case MapObject::FerrisWheel:
            ferrisWheel(*m);
            break;
        case MapObject::SurfSchool:
            surfSchool(*m);
            break;
        case MapObject::Parasols:
            parasols(*m);
            break;
        case MapObject::LifeguardTower:
            lifeguardTower(*m);
            break;
        case MapObject::VolleyballCourt:
            volleyballCourt(*m);
            break;
    }
    return m;
}

// One sand lobe of the map's island: a flat top at height 1 (scaled to the lobe), a rounded
// shoulder whose facets catch the sun, and a dark band of wet sand where it meets the water.
// Low-poly facets in a few tones of sand, so the top reads as dunes in the light.
std::shared_ptr<eng::Mesh> mapLobe(float height) {
    // The lobe's height enters here and not through its matrix: 0.92 gives a top at 0.368. Radii
    // stay near 1 for the caller to stretch.
    const float top = kMapIslandTop * height;
    const std::vector<Vec2> profile = {{0, -0.6f},   {1.06f, -0.6f},       {1.06f, 0.02f},
                                       {1, 0.06f},   {0.93f, top * 0.55f}, {0.84f, top * 0.85f},
                                       {0.68f, top}, {0.4f, top},          {0, top}};
    auto lobe = eng::makeLathe(profile, 22, true);
    colourTriangles(*lobe, [top](Vec3 c) {
        const float r = std::hypot(c.x, c.z);
        if (c.y < 0.04f) return eng::Color{0.8f, 0.7f, 0.56f, 1};  // wet sand at the water
        // Dunes: each facet a little lighter or darker, the shoulder a touch darker still.
        const float dune = fractalNoise(c.x * 3 + 8, c.z * 3 + 8, 64, 2, 71);
        // `c` is in the lobe's unit frame, before stretching. The darkening starts at r = 0.6 and
        // reaches 0.03 at r = 0.8; the height test switches it off on the flat top.
        const float k =
            0.96f + 0.12f * dune -
            0.06f * std::fmax(0.0f, (r - 0.6f) / 0.4f) * (c.y < top - 0.01f ? 1.0f : 0.0f);
        return eng::Color{k, k * 0.98f, k * 0.94f, 1};
    });
    return lobe;
}

std::shared_ptr<eng::Mesh> makeMapIsland() {
    auto m = newModel("map_island");
    // Lobes of one sand mound, each a little lower than the last so their tops never meet.
    struct Lobe {
        float x, z, rx, rz, height;
    };
    constexpr Lobe kLobes[] = {
        {0, 0, 13, 19, 1}, {-6, -11, 9, 8, 0.92f}, {7, 9, 7, 9, 0.85f}, {-5, 13, 6, 6, 0.8f}};
    // Scale in y stays 1, so the wet band lies at the same height on every lobe. The tops come out
    // at 0.4, 0.368, 0.34 and 0.32.
    for (const Lobe& lobe : kLobes)
        add(*m, mapLobe(lobe.height), at({lobe.x, 0, lobe.z}, {0, 0, 0}, {lobe.rx, 1, lobe.rz}),
            Swatch::Sand);
    // The underside at 0.3 is buried in the main lobe, whose top is at 0.4; the rim at 0.43 and
    // the centre at 0.45 show above it. These heights don't follow kMapIslandTop.
    const std::vector<Vec2> meadow = {{0, 0.3f}, {1, 0.3f}, {0.92f, 0.43f}, {0, 0.45f}};
    add(*m, eng::makeLathe(meadow, 9, true), at({-1, 0, 2}, {0, 20, 0}, {6, 1, 8}), Swatch::Leaf);
    // Rocks along the shore.
    const Vec3 kRocks[] = {{11, 0, -9}, {-12, 0, 4}, {4, 0, -18}, {12.5f, 0, 3}};
    // Radii shrink from 1.1 to 0.65. The formula turns negative at the ninth rock, so a longer
    // list needs a smaller step.
    for (size_t i = 0; i < std::size(kRocks); ++i)
        add(*m, eng::makeIcosphere(1.1f - 0.15f * static_cast<float>(i), 0, true),
            at(kRocks[i], {0, 37.0f * static_cast<float>(i), 0}, {1, 0.6f, 1.2f}),
            i % 2 == 0 ? Swatch::Metal : Swatch::Bark);
    return m;
}

}  // namespace ruzar
