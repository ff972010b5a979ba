/*
 * Builds the vehicle from primitives as separate meshes in one shared model frame: the wheels
 * touch y = 0, +z is forward, and paired parts are mirrored in x. The body gets texture
 * coordinates for its livery, while the chassis and the skin's parts are given flat colours, and
 * the skin's mesh brings the roof that rests on the chassis's posts. Positions are matched by
 * number across the methods, so moving a part in one can open a gap in another. Stretching in
 * height is the last step for each finished mesh, so the numbers here are heights before it.
 */
#include "content/meshes/machine_meshes.h"

#include <cmath>
#include <string>
#include <tuple>

#include "content/meshes/model_kit.h"
#include "content/textures/classic_paint.h"
#include "content/textures/texture_painter.h"

namespace ruzar {

namespace {

using eng::Vec3;

constexpr Vec3 kAlongX{0, 0, 90};  // turns a part standing along y to lie along x

// Parts are modelled at their true proportions; this stretches the finished model upright.
std::shared_ptr<eng::Mesh> stretched(std::shared_ptr<eng::Mesh> mesh) {
    // Scales about y = 0, so whatever stands on the ground stays there. The mesh is changed in
    // place, so this must run once only, after the last part is appended.
    eng::transformMesh(*mesh, at({0, 0, 0}, {0, 0, 0}, {1, kMachineHeightStretch, 1}));
    return mesh;
}

// Appends a part in one flat colour; a part with several colours has to be painted first and
// appended directly, as the lifebuoy is.
void add(eng::Mesh& into, const std::shared_ptr<eng::Mesh>& part, const eng::Mat4& where,
         uint32_t colour) {
    eng::appendMesh(into, *part, where, {hex(colour), {0, 0, 1, 1}});
}

void wheel(eng::Mesh& into, Vec3 centre, float radius, float width) {
    // Tyre, rim and hub share a centre, and each is narrower in radius but longer than the one
    // before. For a width of 0.6 they are 0.6, 0.64 and 0.7 long, so the inner ones show on both
    // sides of the wheel instead of being buried in the tyre.
    add(into, eng::makeCylinder(radius, radius, width, 14), at(centre, kAlongX), kTyre);
    add(into, eng::makeCylinder(radius * 0.55f, radius * 0.55f, width + 0.04f, 10),
        at(centre, kAlongX), 0xE9ECEF);
    add(into, eng::makeCylinder(radius * 0.2f, radius * 0.2f, width + 0.1f, 6), at(centre, kAlongX),
        0x868E96);
}

}  // namespace

std::shared_ptr<eng::Mesh> makeMachineBody() {
    auto body = newModel("machine_body");
    const auto tub = eng::makeRoundedBox({2.7f, 0.9f, 3.8f}, 0.36f, 2);
    eng::appendMesh(*body, *tub, at({0, 0.95f, -0.25f}));
    eng::appendMesh(*body, *eng::makeRoundedBox({2.3f, 0.45f, 1.2f}, 0.2f, 1),
                    at({0, 1.5f, 0.95f}));
    // Mudguards over the four wheels.
    for (float side : {-1.0f, 1.0f}) {
        // The guards share x and z with the wheels in makeMachineChassis, so the two must be moved
        // together. The rear pair sits higher because the rear wheels reach 1.6, the front ones
        // 1.2.
        eng::appendMesh(*body, *eng::makeRoundedBox({0.72f, 0.18f, 1.9f}, 0.08f, 1),
                        at({side * 1.6f, 1.68f, -1.3f}));
        eng::appendMesh(*body, *eng::makeRoundedBox({0.66f, 0.16f, 1.5f}, 0.07f, 1),
                        at({side * 1.6f, 1.3f, 0.95f}));
    }
    // Livery bands wrap around the body: v runs up the whole body, u across each face.
    const eng::Bounds b = eng::meshBounds(*body);
    // Needs all the parts in place, since the bounds set the scale. The body spans y = 0.5 to
    // 1.77, so a vertex at 1.135 gets v = 0.5. Stretching afterwards leaves v as it is.
    for (size_t i = 0; i < body->positions.size(); ++i)
        body->uvs[i].y = (body->positions[i].y - b.min.y) / b.size().y;
    return stretched(body);
}

std::shared_ptr<eng::Mesh> makeMachineChassis() {
    auto m = newModel("machine_chassis");
    for (float side : {-1.0f, 1.0f}) {
        // Each centre is as high as its wheel's radius, which puts both sizes on y = 0.
        wheel(*m, {side * 1.6f, 0.8f, -1.3f}, 0.8f, 0.6f);
        wheel(*m, {side * 1.6f, 0.6f, 0.95f}, 0.6f, 0.55f);
    }

    // The wide front intake where the volumes hold the heap: a blade across the front, side
    // plates reaching ahead, a thin frame at the hood's height (open, so the heap shows), and a
    // toothed roller at the blade's foot. Beyond the body's width it hangs above the side walls.
    const float bladeZ = kIntakeBladeFront - kMachineModelShift;  // in the model's frame
    const float plateZ = bladeZ + kIntakeLength / 2;
    const float frontZ = bladeZ + kIntakeLength;
    const float half = kIntakeWidth / 2;
    // Divided here because the finished mesh is stretched at the end, which brings the bar back to
    // exactly kIntakeHoodHeight.
    const float hoodY = kIntakeHoodHeight / kMachineHeightStretch;
    const float skirt = kIntakeSkirtBottom;
    add(*m, eng::makeBevelledBox({3.8f, 1.0f, 0.12f}, 0.04f),
        at({0, 0.6f, bladeZ - 0.1f}, {-12, 0, 0}), 0xCED4DA);
    // This bar caps the tilted blade. Its underside is at 1.05, which is where the wings beside
    // the blade end.
    add(*m, eng::makeBevelledBox({kIntakeWidth + 0.1f, 0.14f, 0.3f}, 0.04f),
        at({0, 1.12f, bladeZ - 0.15f}), 0xFF922B);
    for (float side : {-1.0f, 1.0f}) {
        // The blade is 3.8 wide, so a wing fills what is left from 1.9 to the side plate. With a
        // half width of 3, say, it is 1.1 wide and centred at 2.45. The intake must stay wider
        // than 3.8, or the wing's size drops to zero or below.
        const float wing = half - 1.9f;
        add(*m, eng::makeBevelledBox({wing, 1.05f - skirt, 0.12f}, 0.03f),
            at({side * (1.9f + wing / 2), (skirt + 1.05f) / 2, bladeZ - 0.1f}), 0xCED4DA);
        // Centred on plateZ and kIntakeLength long, the plate reaches from bladeZ to frontZ.
        add(*m, eng::makeBevelledBox({0.12f, hoodY - skirt, kIntakeLength}, 0.04f),
            at({side * half, (skirt + hoodY) / 2, plateZ}), 0xFF922B);
        add(*m, eng::makeBevelledBox({0.1f, 0.1f, kIntakeLength}, 0.03f),
            at({side * half, hoodY, plateZ}), 0x495057);
        // Arms from the body out to the blade's ends.
        add(*m, eng::makeBevelledBox({half - 1.6f, 0.14f, 0.14f}, 0.04f),
            at({side * (half + 1.6f) / 2, 0.9f, bladeZ - 0.5f}), 0x868E96);
    }
    // Set back by half its depth, so that its front face ends flush with the plates at frontZ.
    add(*m, eng::makeBevelledBox({kIntakeWidth, 0.1f, 0.1f}, 0.03f), at({0, hoodY, frontZ - 0.05f}),
        0x495057);
    add(*m, eng::makeCylinder(0.33f, 0.33f, 3.4f, 8, true, true),
        at({0, 0.45f, bladeZ + 0.3f}, kAlongX), 0xFFA94D);
    // These discs stand 0.06 out of the roller as its teeth and still clear the ground by 0.06.
    for (float x : {-1.2f, -0.4f, 0.4f, 1.2f})
        add(*m, eng::makeCylinder(0.39f, 0.39f, 0.1f, 8, true, true),
            at({x, 0.45f, bladeZ + 0.3f}, kAlongX), 0x495057);

    // The rear brush on two arms.
    add(*m, eng::makeCylinder(0.36f, 0.36f, 2.6f, 10), at({0, 0.38f, -2.45f}, kAlongX), 0x4DABF7);
    for (float side : {-1.0f, 1.0f})
        add(*m, eng::makeBevelledBox({0.1f, 0.12f, 0.7f}, 0.03f), at({side * 1.35f, 0.5f, -2.15f}),
            0x868E96);

    // Seat, steering wheel and the canopy's posts (the roof comes with the skin).
    add(*m, eng::makeBevelledBox({1.1f, 0.25f, 0.9f}, 0.08f), at({0, 1.55f, -1.0f}), 0x343A40);
    add(*m, eng::makeBevelledBox({1.1f, 0.85f, 0.2f}, 0.08f), at({0, 2.0f, -1.45f}, {-10, 0, 0}),
        0x343A40);
    add(*m, eng::makeCylinder(0.04f, 0.04f, 0.6f, 5, false), at({0, 1.75f, -0.35f}, {-30, 0, 0}),
        0x495057);
    add(*m, eng::makeTorus(0.22f, 0.045f, 10, 3), at({0, 2.02f, -0.5f}, {60, 0, 0}), 0x343A40);
    // The posts run from 1.395, just inside the top of the body's tub, to 2.845, just inside the
    // roof, whose underside is at 2.82. They stand within the roof's outline, so a change to
    // roofAt or the roof's size in makeSkinAddOn must be matched here.
    for (float x : {-0.9f, 0.9f})
        for (float z : {-1.75f, -0.15f})
            add(*m, eng::makeCylinder(0.06f, 0.06f, 1.45f, 6, false), at({x, 2.12f, z}), 0xDEE2E6);

    // Lights and the exhaust.
    for (float side : {-1.0f, 1.0f}) {
        // The tub ends at z = 1.65 in front and -2.15 behind, so lamps centred 0.01 beyond those
        // faces are sunk by almost half and cannot float free.
        add(*m, eng::makeBevelledBox({0.36f, 0.22f, 0.1f}, 0.04f), at({side * 0.8f, 1.15f, 1.66f}),
            0xFFF9DB);
        add(*m, eng::makeBevelledBox({0.3f, 0.16f, 0.08f}, 0.03f), at({side * 1.0f, 1.2f, -2.16f}),
            0xFF6B6B);
    }
    add(*m, eng::makeCylinder(0.08f, 0.08f, 0.8f, 6), at({1.05f, 2.0f, -1.95f}), 0x495057);
    return stretched(m);
}

std::string skinAddOnName(Skin skin) {
    // Indexed by the skin's value, so the order must follow the enum. The array's size is
    // kSkinCount, and an entry left out would be a null pointer, which the string below cannot
    // take.
    constexpr const char* kNames[kSkinCount] = {"classic",   "rescue", "police",
                                                "ice_cream", "zebra",  "gold"};
    return std::string("skin_") + kNames[static_cast<size_t>(skin)];
}

std::shared_ptr<eng::Mesh> makeSkinAddOn(Skin skin) {
    auto m = newModel(skinAddOnName(skin));
    const Vec3 roofAt{0, 2.9f, -0.95f};
    // Each skin calls this first, because the chassis has posts but no roof of its own.
    const auto roof = [&](uint32_t colour) {
        add(*m, eng::makeRoundedBox({2.0f, 0.16f, 1.85f}, 0.07f, 1), at(roofAt), colour);
    };
    // The roof is 0.16 thick, so its top is at 2.98; what stands on the roof is placed from here.
    const float roofTop = roofAt.y + 0.08f;
    switch (skin) {
        case Skin::Classic: {
            roof(kClassicYellow);
            // An amber beacon and black mudflaps.
            add(*m, eng::makeCylinder(0.15f, 0.15f, 0.08f, 8), at({0.55f, roofTop + 0.04f, -0.4f}),
                kClassicStripe);
            add(*m, eng::makeCapsule(0.13f, 0.34f, 8, 2), at({0.55f, roofTop + 0.17f, -0.4f}),
                kClassicBeacon);
            for (float side : {-1.0f, 1.0f})
                add(*m, eng::makeBevelledBox({0.55f, 0.5f, 0.05f}, 0.02f),
                    at({side * 1.6f, 0.42f, -2.15f}), 0x212529);
            break;
        }
        case Skin::Rescue: {
            roof(0xFA5252);
            add(*m, eng::makeBevelledBox({2.02f, 0.04f, 0.3f}, 0.01f), at({0, roofTop, -0.95f}),
                0xFFF5F5);
            add(*m, eng::makeBevelledBox({1.2f, 0.1f, 0.3f}, 0.03f),
                at({0, roofTop + 0.05f, -0.3f}), 0x343A40);
            add(*m, eng::makeBevelledBox({0.5f, 0.16f, 0.26f}, 0.05f),
                at({-0.3f, roofTop + 0.16f, -0.3f}), 0xFF6B6B);
            add(*m, eng::makeBevelledBox({0.5f, 0.16f, 0.26f}, 0.05f),
                at({0.3f, roofTop + 0.16f, -0.3f}), 0xFFF5F5);
            // A red and white lifebuoy behind the seat.
            auto buoy = eng::makeTorus(0.42f, 0.11f, 16, 5, true);
            // Painted while the ring still lies about its own origin, before it is turned upright
            // and moved. Even and odd steps of the turn alternate between red and white.
            colourTriangles(*buoy, [](Vec3 c) {
                return static_cast<int>(turnAround(c) * 8) % 2 == 0 ? hex(0xFA5252) : hex(0xFFF5F5);
            });
            eng::appendMesh(*m, *buoy, at({0, 2.05f, -1.68f}, {90, 0, 0}));
            break;
        }
        case Skin::Police: {
            roof(0xF8F9FA);
            add(*m, eng::makeBevelledBox({1.4f, 0.1f, 0.32f}, 0.03f),
                at({0, roofTop + 0.05f, -0.35f}), 0x343A40);
            add(*m, eng::makeBevelledBox({0.6f, 0.17f, 0.28f}, 0.06f),
                at({-0.36f, roofTop + 0.17f, -0.35f}), 0x339AF0);
            add(*m, eng::makeBevelledBox({0.6f, 0.17f, 0.28f}, 0.06f),
                at({0.36f, roofTop + 0.17f, -0.35f}), 0xFF6B6B);
            add(*m, eng::makeCylinder(0.025f, 0.015f, 1.0f, 4), at({-0.8f, roofTop + 0.5f, -1.7f}),
                0x495057);
            // Reaches 0.02 past the roof on every side, so it shows as a blue line round the edge
            // rather than sharing the roof's faces.
            add(*m, eng::makeBevelledBox({2.04f, 0.05f, 1.89f}, 0.015f),
                at({0, roofAt.y - 0.05f, roofAt.z}), 0x1C7ED6);
            break;
        }
        case Skin::IceCream: {
            roof(0xFFB8D9);
            // A giant cone with two scoops and a cherry on the roof.
            const Vec3 base{0, roofTop, -0.95f};
            // Turned over to stand on its tip, the cone opens at 0.795 above the roof. The first
            // scoop spans 0.5 to 1.3, so it sits down into the opening, and the second scoop and
            // the cherry overlap what is below them in the same way.
            add(*m, eng::makeCone(0.36f, 0.75f, 8, true), at(base + Vec3(0, 0.42f, 0), {180, 0, 0}),
                0xE8B86D);
            add(*m, eng::makeIcosphere(0.4f, 1), at(base + Vec3(0, 0.9f, 0)), 0xB2F2D4);
            add(*m, eng::makeIcosphere(0.32f, 1), at(base + Vec3(0.04f, 1.34f, 0)), 0xFF8CC6);
            add(*m, eng::makeIcosphere(0.1f, 0), at(base + Vec3(0.06f, 1.72f, 0)), 0xE03131);
            add(*m, eng::makeCylinder(0.015f, 0.015f, 0.2f, 4),
                at(base + Vec3(0.09f, 1.86f, 0), {0, 0, -20}), 0x2F9E44);
            break;
        }
        case Skin::Zebra: {
            roof(0xFAFAFA);
            // Slightly wider and thicker than the roof, so the stripes stand clear of its surfaces
            // instead of coinciding with them.
            for (float z : {-1.55f, -0.95f, -0.35f})
                add(*m, eng::makeBevelledBox({2.02f, 0.17f, 0.2f}, 0.02f), at({0, roofAt.y, z}),
                    0x212529);
            // Ears at the front of the roof, a mane along it and a tail at the back.
            for (float side : {-1.0f, 1.0f})
                add(*m, eng::makeCone(0.16f, 0.42f, 6, true),
                    at({side * 0.6f, roofTop + 0.2f, -0.2f}, {0, 0, side * -15}), 0x212529);
            // Steps of 0.26 with tufts 0.22 deep leave gaps of 0.04, from z = -1.7 to -0.4.
            for (int i = 0; i < 6; ++i)
                add(*m, eng::makeBevelledBox({0.14f, 0.22f, 0.22f}, 0.04f),
                    at({0, roofTop + 0.1f, -1.7f + 0.26f * static_cast<float>(i)}),
                    i % 2 == 0 ? 0x212529 : 0xFAFAFA);
            add(*m, eng::makeCylinder(0.04f, 0.04f, 0.8f, 5), at({0, 1.1f, -2.3f}, {-35, 0, 0}),
                0xFAFAFA);
            add(*m, eng::makeIcosphere(0.13f, 0), at({0, 0.75f, -2.55f}), 0x212529);
            break;
        }
        case Skin::Gold: {
            roof(0xF2B824);
            // A crown with five points and jewels.
            const Vec3 base{0, roofTop, -0.95f};
            add(*m, eng::makeCylinder(0.38f, 0.42f, 0.28f, 10), at(base + Vec3(0, 0.14f, 0)),
                0xFCC419);
            for (int i = 0; i < 5; ++i) {
                const float a = glm::radians(72.0f * static_cast<float>(i));
                const Vec3 rim(std::cos(a) * 0.33f, 0, std::sin(a) * 0.33f);
                add(*m, eng::makeCone(0.1f, 0.3f, 5), at(base + rim + Vec3(0, 0.42f, 0)), 0xFCC419);
                // The factor pushes the jewel out to a radius of about 0.4, the band's own radius
                // at half height, so half of it shows. With five jewels the last and the first are
                // neighbours and both red.
                add(*m, eng::makeIcosphere(0.06f, 0), at(base + rim * 1.22f + Vec3(0, 0.14f, 0)),
                    i % 2 == 0 ? 0xE03131 : 0x339AF0);
            }
            // Gold hub caps.
            for (float side : {-1.0f, 1.0f})
                for (auto [z, y, r] :
                     {std::tuple{-1.3f, 0.8f, 0.2f}, std::tuple{0.95f, 0.6f, 0.15f}})
                    add(*m, eng::makeCylinder(r, r, 0.72f, 8), at({side * 1.6f, y, z}, kAlongX),
                        0xFCC419);
            break;
        }
    }
    return stretched(m);
}

std::shared_ptr<eng::Mesh> makeShopPedestal() {
    auto m = newModel("shop_pedestal");
    add(*m, eng::makeCylinder(3.9f, 3.7f, 0.5f, 32), at({0, -0.45f, 0}), 0x5C7CFA);
    add(*m, eng::makeCylinder(3.55f, 3.45f, 0.22f, 32), at({0, -0.11f, 0}), 0xEDF2FF);
    add(*m, eng::makeTorus(3.8f, 0.07f, 32, 4), at({0, -0.22f, 0}), 0xFFD43B);
    return stretched(m);
}

}  // namespace ruzar
