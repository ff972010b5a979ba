/*
 * Assembles a stilt house from walls, roof and trim, kept as three meshes so that each can have
 * its own material. `makeHouse` creates the empty meshes, then calls the `Hut` helpers, which
 * append parts in world units around x = 0, z = 0 with the deck's top at `kFloor`. Only when all
 * the parts are in are the three meshes normalised along x together. The helpers don't look at
 * what is already there, so heights such as the eaves must be passed to match the walls.
 */
#include "content/meshes/house_meshes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/meshes/model_kit.h"
#include "content/textures/house_textures.h"

namespace ruzar {

namespace {

using eng::Vec2;
using eng::Vec3;

constexpr float kWallTile = 2.5f;  // world units per repeat of the wall texture
constexpr float kRoofTile = 2.0f;
constexpr float kFloor = 1.2f;  // deck height above the water

// The trim texture is split into `kTrimCells` equal columns of full height: cell n covers u from n
// / kTrimCells to (n + 1) / kTrimCells.
eng::Paint trimCell(TrimCell cell) {
    const float u0 = static_cast<float>(cell) / kTrimCells;
    return region(u0, 0, u0 + 1.0f / kTrimCells, 1);
}

// Collects the parts of one house. The accessors dereference the model's pointers, so all three
// meshes must exist before any helper is called.
struct Hut {
    HouseModel model;
    eng::Mesh& walls() { return *model.walls; }
    eng::Mesh& roof() { return *model.roof; }
    eng::Mesh& trim() { return *model.trim; }

    void trimPart(const std::shared_ptr<eng::Mesh>& part, const eng::Mat4& where, TrimCell cell) {
        eng::appendMesh(trim(), *part, where, trimCell(cell));
    }

    // Walls of `size` standing on the floor at `centre` (x, z).
    void box(Vec3 size, float x, float z) {
        eng::appendMesh(walls(), *eng::makeBox(size, kWallTile), at({x, kFloor + size.y / 2, z}));
    }

    // A gable roof over a box of `width` (x) by `depth` (z) whose walls end at height `eaves`;
    // the ridge runs along z, so the gables face along the track.
    void gableRoof(float x, float width, float depth, float eaves, float rise) {
        // The triangle closes the space between the wall top and the roof, and belongs to the
        // walls' mesh so that it carries their texture.
        const std::vector<Vec2> gable = {{-width / 2, 0}, {width / 2, 0}, {0, rise}};
        eng::appendMesh(walls(), *eng::makeExtrusion(gable, depth, false), at({x, eaves, 0}));
        // The slabs keep the gable's slope but run 0.45 past the wall. For the hut (width 5, rise
        // 1.8), `half` is 2.95, the drop over it 1.8 * 2.95 / 2.5 = 2.12, and the slab about 3.64
        // long at 35.8 degrees.
        const float half = width / 2 + 0.45f;
        const float slope = std::atan2(rise, width / 2);
        const float length = std::hypot(half, rise * half / (width / 2));
        for (float side : {-1.0f, 1.0f}) {
            // The middle of the slab's run, measured down from the ridge: for the hut 1.475 out
            // and 0.74 above the eaves.
            const Vec3 mid(x + side * half / 2, eaves + rise - rise * (half / 2) / (width / 2), 0);
            // Lifted by half its thickness along the slope's normal, so it rests on the gable.
            const Vec3 lift(side * std::sin(slope) * 0.11f, std::cos(slope) * 0.11f, 0);
            eng::appendMesh(roof(),
                            *eng::makeBevelledBox({length, 0.22f, depth + 0.9f}, 0.05f, kRoofTile),
                            at(mid + lift, {0, 0, -side * glm::degrees(slope)}));
        }
    }

    // A square pyramid roof centred over (x, z).
    void pyramidRoof(float x, float z, float width, float eaves, float rise) {
        // A four-sided cylinder closing to a point. Its radius reaches the corners, hence the root
        // of two: for the tower, a half side of 4.2 / 2 + 0.5 = 2.6 needs a radius of 3.68. The
        // turn by 45 degrees below brings the edges parallel to the walls.
        auto cap = eng::makeCylinder((width / 2 + 0.5f) * std::sqrt(2.0f), 0, rise, 4, true, true);
        eng::transformMesh(*cap, at({0, 0, 0}, {0, 45, 0}));
        eng::appendMesh(roof(), *cap, at({x, eaves + rise / 2, z}));
    }

    // `x` is the wall's front face. The panel's back sits 0.02 inside the wall, so no two faces
    // share a plane and flicker.
    void door(float x, float z) {
        trimPart(eng::makeBevelledBox({0.14f, 2.0f, 1.1f}, 0.03f),
                 at({x + 0.05f, kFloor + 1.0f, z}), TrimCell::Door);
    }
    void windowFront(float x, float y, float z) {
        trimPart(eng::makeBevelledBox({0.12f, 1.0f, 1.0f}, 0.03f), at({x + 0.04f, y, z}),
                 TrimCell::Window);
    }
    // Unlike `windowFront` this adds no offset of its own: which way is outwards depends on the
    // side, so callers pass a z already moved 0.04 off the wall.
    void windowSide(float x, float y, float z) {
        trimPart(eng::makeBevelledBox({1.0f, 1.0f, 0.12f}, 0.03f), at({x, y, z}), TrimCell::Window);
    }

    // Deck from x0 to x1 (all of z from -depth/2 to depth/2) on stilts, with a rail at its front.
    void deck(float x0, float x1, float depth) {
        trimPart(eng::makeBevelledBox({x1 - x0, 0.3f, depth}, 0.06f),
                 at({(x0 + x1) / 2, kFloor - 0.15f, 0}), TrimCell::Deck);
        // Stilts per row, at least two so that the division by `across - 1` below is never by
        // zero. Depths of 7, 12 and 6.2 give 3, 4 and 2.
        const int across = std::max(2, static_cast<int>(depth / 3.5f) + 1);
        for (float x : {x0 + 0.4f, (x0 + x1) / 2, x1 - 0.4f})
            for (int i = 0; i < across; ++i) {
                const float z =
                    -depth / 2 + 0.4f + (depth - 0.8f) * static_cast<float>(i) / (across - 1);
                // Centred at y = -0.6 and 3 long, a stilt runs from 2.1 below the water up to 0.9,
                // the deck's underside.
                trimPart(eng::makeCylinder(0.17f, 0.17f, 3.0f, 6, false), at({x, kFloor - 1.8f, z}),
                         TrimCell::Deck);
            }
        const float railX = x1 - 0.15f;
        for (float side : {-1.0f, 1.0f})
            for (float z = 0.8f; z < depth / 2; z += 1.4f)
                trimPart(eng::makeCylinder(0.06f, 0.06f, 0.9f, 5, false),
                         at({railX, kFloor + 0.45f, side * z}), TrimCell::Frame);
        // Each half of the handrail runs from z = 0.7 to the deck's end, leaving a gap 1.4 wide in
        // the middle; the first posts stand at 0.8, just inside it.
        for (float side : {-1.0f, 1.0f})
            trimPart(eng::makeBevelledBox({0.12f, 0.12f, depth / 2 - 0.7f}, 0.03f),
                     at({railX, kFloor + 0.9f, side * (depth / 4 + 0.35f)}), TrimCell::Frame);
    }
};

}  // namespace

HouseModel makeHouse(HouseKind kind) {
    const std::string name = kind == HouseKind::Hut     ? "hut"
                             : kind == HouseKind::Cabin ? "cabin"
                                                        : "tower";
    Hut h{{newModel(name + "_walls"), newModel(name + "_roof"), newModel(name + "_trim"), {}}};
    switch (kind) {
        case HouseKind::Hut: {
            const float w = 5, d = 6, wallHeight = 3.2f;
            h.deck(-w / 2 - 0.3f, w / 2 + 3.0f, d + 1);
            h.box({w, wallHeight, d}, 0, 0);
            h.gableRoof(0, w, d, kFloor + wallHeight, 1.8f);
            h.door(w / 2, 0);
            for (float z : {-1.9f, 1.9f}) h.windowFront(w / 2, kFloor + 1.8f, z);
            for (float side : {-1.0f, 1.0f}) h.windowSide(0, kFloor + 1.8f, side * (d / 2 + 0.04f));
            break;
        }
        case HouseKind::Cabin: {
            const float w = 5.5f, d = 11, wallHeight = 3.0f;
            h.deck(-w / 2 - 0.3f, w / 2 + 3.2f, d + 1);
            h.box({w, wallHeight, d}, 0, 0);
            h.gableRoof(0, w, d, kFloor + wallHeight, 1.6f);
            for (float z : {-2.2f, 2.2f}) h.door(w / 2, z);
            for (float z : {-4.3f, 0.0f, 4.3f}) h.windowFront(w / 2, kFloor + 1.7f, z);
            for (float side : {-1.0f, 1.0f}) h.windowSide(0, kFloor + 1.7f, side * (d / 2 + 0.04f));
            break;
        }
        case HouseKind::Tower: {
            const float w = 4.2f, d = 4.2f, wallHeight = 5.6f;
            h.deck(-w / 2 - 0.3f, w / 2 + 2.6f, d + 2);
            h.box({w, wallHeight, d}, 0, 0);
            h.pyramidRoof(0, 0, w, kFloor + wallHeight, 2.4f);
            h.door(w / 2, 0);
            h.windowFront(w / 2, kFloor + 4.2f, 0);
            for (float side : {-1.0f, 1.0f}) {
                h.windowSide(0, kFloor + 1.8f, side * (d / 2 + 0.04f));
                h.windowSide(0, kFloor + 4.2f, side * (d / 2 + 0.04f));
            }
            // A little balcony under the upper window.
            h.trimPart(eng::makeBevelledBox({1.0f, 0.15f, 1.8f}, 0.04f),
                       at({w / 2 + 0.5f, kFloor + 3.4f, 0}), TrimCell::Deck);
            // The rail's outer face is flush with the balcony's edge, and its foot sinks slightly
            // into the floor.
            h.trimPart(eng::makeBevelledBox({0.1f, 0.5f, 1.8f}, 0.03f),
                       at({w / 2 + 0.95f, kFloor + 3.7f, 0}), TrimCell::Frame);
            break;
        }
    }
    // All three meshes go in one call so that they share one scale and shift and still fit
    // together. It has to come last: parts added later would be in world units along x.
    h.model.size = normaliseAxes({h.model.walls.get(), h.model.roof.get(), h.model.trim.get()},
                                 true, false, false);
    return h.model;
}

}  // namespace ruzar
