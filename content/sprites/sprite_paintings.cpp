/*
 * Draws the interface's pictures as stacks of filled distance shapes. Each public function makes
 * its own canvas, fills it from the back layer to the front and returns it, so the order of the
 * fills decides what covers what. The helpers above them hold the looks that several pictures
 * share: the raised lip, the light from above, the slashed "off" icon and the sound arcs.
 * Coordinates are fixed pixels of the canvas size each function picks, so changing a size means
 * moving its shapes too.
 */
#include "content/sprites/sprite_paintings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ruzar {

using eng::Color;
using eng::Vec2;
using namespace sdf;

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kLip{0.74f, 0.74f, 0.78f, 1};  // the darker underside that makes shapes stand up
constexpr Color kInk{0.16f, 0.18f, 0.26f, 1};  // outlines of icons drawn on any background

Color grey(float v) {
    return {v, v, v, 1};
}

// Lighter at the top, as if lit from above: v at the top edge of [top, bottom], v - drop below.
SpriteCanvas::Paint topLit(float top, float bottom, float drop) {
    // The clamp holds the end shades beyond the range. On the panel (2 to 126, drop 0.08), y = 64
    // is halfway and gives 0.96.
    return [=](Vec2 p) {
        return grey(1.0f - drop * std::clamp((p.y - top) / (bottom - top), 0.0f, 1.0f));
    };
}

// A shape standing on a lip: the same outline `lip` pixels lower in the lip colour, under it.
void paintRaised(SpriteCanvas& c, const std::function<Shape(float dy)>& shapeAt, float lip,
                 float top, float bottom) {
    // Half the lip goes down and half up, so the pair stays centred. For the panel (lip 6) the
    // lower copy spans y 8 to 126 and the upper 2 to 120, leaving a 6 pixel strip of lip in view.
    // The lip must be filled first, or it would cover the face.
    c.fill(shapeAt(lip * 0.5f), kLip);
    c.fill(shapeAt(-lip * 0.5f), topLit(top, bottom, 0.08f));
}

// Ten corners 36 degrees apart, alternating between the outer and inner radius. With y down, -90
// degrees points up, so corner 0 is the top tip.
Shape star(Vec2 centre, float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = (-90.0f + 36.0f * i) * std::numbers::pi_v<float> / 180.0f;
        const float r = i % 2 ? inner : outer;
        points.push_back(centre + r * Vec2(std::cos(angle), std::sin(angle)));
    }
    return polygon(std::move(points));
}

// The screen is cut out as a hole centred 4 pixels above the body's centre, which leaves a frame
// 10 pixels thick at the top and 18 at the bottom.
Shape phone() {
    return subtract(roundedBox({80, 80}, {25, 43}, 10), roundedBox({80, 76}, {16, 29}, 4));
}

// An icon's "off" look: the shape with a slash across it, cut free of it by a gap.
void fillCrossedOut(SpriteCanvas& c, const Shape& shape) {
    // Shape and slash are both white, so only the gap tells them apart. The slash has radius 6 and
    // the cut is 7 wider, which leaves 7 clear pixels on either side.
    const Shape slash = capsule({42, 38}, {118, 122}, 6);
    c.fill(subtract(shape, grow(slash, 7)), kWhite);
    c.fill(slash, kWhite);
}

// Two arcs of sound spreading right from (x, 80), cut to a cone.
Shape soundWaves(float x, float first, float second) {
    // The cone opens to x = 160, the right edge of an icon canvas, so its angle depends on x. From
    // x = 88, as the speaker uses it, radii 22 and 40 give bands at 17 to 27 and 35 to 45 pixels.
    const Shape cone = polygon({{x, 80}, {160, 10}, {160, 150}});
    return unite(intersect(ring({x, 80}, first, 5), cone),
                 intersect(ring({x, 80}, second, 5), cone));
}

}  // namespace

SpriteCanvas paintPanel() {
    SpriteCanvas c(128, 128);
    paintRaised(
        c,
        [](float dy) {
            return roundedBox({64, 64 + dy}, {62, 59}, 40);
        },
        6, 2, 126);
    return c;
}

// Keeps the outline and offsets of paintPanel, so the same 48 pixel slicing fits both. The lip is
// the face colour at 70%, and the face darkens to 88% at the bottom. The alpha of `face` is
// ignored: both layers are opaque.
SpriteCanvas paintButtonFace(Color face) {
    SpriteCanvas c(128, 128);
    const auto shapeAt = [](float dy) { return roundedBox({64, 64 + dy}, {62, 59}, 40); };
    c.fill(shapeAt(3), Color{face.r * 0.7f, face.g * 0.7f, face.b * 0.7f, 1});
    c.fill(shapeAt(-3), [face](Vec2 p) {
        const float light = 1.0f - 0.12f * std::clamp((p.y - 2) / 124, 0.0f, 1.0f);
        return Color{face.r * light, face.g * light, face.b * light, 1};
    });
    return c;
}

SpriteCanvas paintRoundButton() {
    SpriteCanvas c(192, 192);
    // With half the lip either way the circles span y 3 to 189, just inside the 192 pixel canvas.
    paintRaised(
        c,
        [](float dy) {
            return circle({96, 96 + dy}, 88);
        },
        10, 4, 188);
    return c;
}

SpriteCanvas paintLevelCell() {
    SpriteCanvas c(80, 48);
    paintRaised(
        c,
        [](float dy) {
            return roundedBox({40, 24 + dy}, {38, 20}, 14);
        },
        4, 2, 46);
    return c;
}

SpriteCanvas paintLevelCellDone() {
    SpriteCanvas c(80, 48);
    // Inset 6 pixels from the sides of the cell's face, so a rim of the cell stays visible around
    // the fill.
    c.fill(roundedBox({40, 21}, {32, 14}, 10), topLit(7, 35, 0.12f));
    // With its round ends the line spans x 19.5 to 60.5, within the middle left by an 18 pixel
    // border (18 to 62). It therefore lengthens with a wider cell, while its thickness, above y =
    // 18, is kept.
    c.fill(capsule({22, 15}, {58, 15}, 2.5f), Color{1, 1, 1, 0.6f});  // a gloss line
    return c;
}

SpriteCanvas paintLevelCap() {
    SpriteCanvas c(112, 112);
    paintRaised(
        c,
        [](float dy) {
            return circle({56, 56 + dy}, 51);
        },
        7, 2, 110);
    return c;
}

SpriteCanvas paintMarkerDot() {
    SpriteCanvas c(48, 48);
    // The red disc on top is 5 pixels smaller in radius, which leaves this one showing as a white
    // ring.
    c.fill(circle({24, 24}, 21), kWhite);
    c.fill(circle({24, 24}, 16), Color{0.95f, 0.22f, 0.24f, 1});
    c.fill(circle({19, 19}, 4.5f), Color{1, 1, 1, 0.55f});
    return c;
}

SpriteCanvas paintLightRays() {
    constexpr int kRays = 12;
    constexpr float kSize = 512, kRadius = kSize / 2 - 2;
    constexpr float kHalfWidth = 7.0f * std::numbers::pi_v<float> / 180.0f;  // of each ray
    const Vec2 centre(kSize / 2);
    SpriteCanvas c(kSize, kSize);
    // Colour stays white and only alpha varies. The half step added to the angle puts the
    // horizontal midway between two rays, and because twelve steps make a full turn, the jump of
    // atan2 from pi to -pi leaves no seam.
    c.fill(circle(centre, kRadius), [=](Vec2 p) {
        const Vec2 d = p - centre;
        const float r = glm::length(d);
        const float step = 2 * std::numbers::pi_v<float> / kRays;
        const float angle = std::atan2(d.y, d.x) + step * 0.5f;
        // Angle to the middle of the nearest ray, at most half a step (15 degrees).
        const float offRay = std::abs(angle - step * std::round(angle / step));
        // Multiplying by r turns the angle to the ray's edge into pixels along the arc, so the
        // edge blurs over about one pixel at any radius. At r = 100 a ray reaches about 12 pixels
        // to either side of its middle.
        const float ray = std::clamp(0.5f + r * (kHalfWidth - offRay), 0.0f, 1.0f);
        const float fade = 1 - std::clamp(r / kRadius, 0.0f, 1.0f);
        const float glow = 0.35f * fade * fade;
        // Near the centre the sum can pass 1, hence the min: at r = 20 in a ray it is about 0.83 +
        // 0.30.
        return Color{1, 1, 1, std::min(1.0f, ray * fade * 0.9f + glow)};
    });
    return c;
}

SpriteCanvas paintGem() {
    SpriteCanvas c(160, 160);
    const Vec2 l(22, 60), tl(50, 28), tr(110, 28), r(138, 60), bottom(80, 140);
    const Vec2 ml(64, 60), mr(96, 60);
    const Shape outline = polygon({l, tl, tr, r, bottom});
    // The dark rim goes down first and 6 pixels larger, so only its outer band survives the layers
    // above.
    c.fill(grow(outline, 6), Color{0.05f, 0.22f, 0.42f, 1});
    c.fill(outline, Color{0.3f, 0.75f, 0.98f, 1});  // shows through between the facets
    // The facets share their corner points, so they meet edge to edge; move a corner through its
    // named point, never in one polygon alone.
    c.fill(polygon({l, tl, ml}), Color{0.5f, 0.9f, 1, 1});
    c.fill(polygon({tl, tr, mr, ml}), Color{0.78f, 0.97f, 1, 1});
    c.fill(polygon({tr, r, mr}), Color{0.25f, 0.72f, 0.97f, 1});
    c.fill(polygon({l, ml, bottom}), Color{0.16f, 0.6f, 0.92f, 1});
    c.fill(polygon({ml, mr, bottom}), Color{0.38f, 0.82f, 1, 1});
    c.fill(polygon({mr, r, bottom}), Color{0.1f, 0.44f, 0.8f, 1});
    c.fill(capsule({36, 57}, {50, 40}, 3.5f), Color{1, 1, 1, 0.85f});
    return c;
}

SpriteCanvas paintStar() {
    SpriteCanvas c(160, 160);
    // Growing by 5 rounds the sharp tips; the brown outline below grows the result by another 6.
    const Shape shape = grow(star({80, 86}, 64, 28), 5);
    c.fill(grow(shape, 6), Color{0.62f, 0.36f, 0.04f, 1});
    c.fill(shape, Color{1, 0.83f, 0.22f, 1});
    // The outward direction is up, so the inside is everything below y = 92: the lower part of the
    // star gets the deeper orange.
    c.fill(intersect(shape, halfPlane({80, 92}, {0, -1})), Color{1, 0.7f, 0.12f, 1});
    c.fill(capsule({62, 70}, {74, 52}, 4), Color{1, 1, 1, 0.7f});
    return c;
}

SpriteCanvas paintVibration(bool on) {
    SpriteCanvas c(160, 160);
    if (on) {
        c.fill(phone(), kWhite);
        // Two arcs either side: rings cut to a cone about the horizontal.
        const Shape rightCone = polygon({{80, 80}, {160, 20}, {160, 140}});
        const Shape leftCone = mirroredX(rightCone, 80);
        // The inner arc starts 36 pixels from the centre. Even at the cone's edge, about 37
        // degrees off the horizontal, that is 28.8 pixels sideways, still clear of the phone's
        // half width of 25.
        for (float radius : {40.0f, 54.0f}) {
            const Shape arc = ring({80, 80}, radius, 4);
            c.fill(intersect(arc, rightCone), kWhite);
            c.fill(intersect(arc, leftCone), kWhite);
        }
    } else {
        fillCrossedOut(c, phone());
    }
    return c;
}

SpriteCanvas paintMusic(bool on) {
    SpriteCanvas c(160, 160);
    // Two beamed eighth notes.
    const Shape notes =
        unite(unite(circle({56, 116}, 15), circle({112, 104}, 15)),
              unite(unite(capsule({68, 114}, {68, 44}, 5), capsule({124, 102}, {124, 32}, 5)),
                    polygon({{64, 38}, {128, 24}, {128, 44}, {64, 58}})));
    if (on)
        c.fill(notes, kWhite);
    else
        fillCrossedOut(c, notes);
    return c;
}

SpriteCanvas paintSound(bool on) {
    SpriteCanvas c(160, 160);
    const Shape speaker = polygon({{26, 62}, {54, 62}, {88, 32}, {88, 128}, {54, 98}, {26, 98}});
    if (on) {
        c.fill(speaker, kWhite);
        // The arcs are centred on the speaker's right edge, x = 88, so they seem to leave its
        // mouth.
        c.fill(soundWaves(88, 22, 40), kWhite);
    } else {
        fillCrossedOut(c, speaker);
    }
    return c;
}

SpriteCanvas paintMap() {
    SpriteCanvas c(160, 160);
    const Shape left = polygon({{26, 40}, {58, 28}, {58, 122}, {26, 134}});
    const Shape middle = polygon({{62, 28}, {98, 40}, {98, 134}, {62, 122}});
    const Shape right = polygon({{102, 40}, {134, 28}, {134, 122}, {102, 134}});
    // The outlines are 4 pixels apart; growing each by 3 makes them overlap by 2, so no background
    // shows at the folds. The grey middle sets the three sheets apart.
    c.fill(grow(left, 3), kWhite);
    c.fill(grow(middle, 3), grey(0.84f));
    c.fill(grow(right, 3), kWhite);
    const Shape pin =
        subtract(unite(circle({80, 66}, 17), polygon({{65, 72}, {95, 72}, {80, 102}})),
                 circle({80, 65}, 6.5f));
    // A white halo, 4 pixels wide, lifts the pin off the map.
    c.fill(grow(pin, 4), kWhite);
    c.fill(pin, Color{0.93f, 0.26f, 0.27f, 1});
    return c;
}

SpriteCanvas paintShop() {
    SpriteCanvas c(160, 160);
    // Each pass cuts one more slot out of the basket of the pass before.
    Shape basket = grow(polygon({{42, 52}, {132, 52}, {118, 96}, {55, 96}}), 4);
    for (float x : {70.0f, 87.0f, 104.0f})
        basket = subtract(basket, capsule({x, 62}, {x - 1, 86}, 3.5f));
    c.fill(basket, kWhite);
    // The three strokes of the cart's frame share end points, so their round ends form smooth
    // joints.
    c.fill(capsule({18, 34}, {34, 34}, 6), kWhite);
    c.fill(capsule({34, 34}, {54, 110}, 6), kWhite);
    c.fill(capsule({54, 110}, {122, 110}, 6), kWhite);
    c.fill(circle({62, 130}, 10), kWhite);
    c.fill(circle({114, 130}, 10), kWhite);
    return c;
}

SpriteCanvas paintGear() {
    SpriteCanvas c(160, 160);
    const Vec2 centre(80, 80);
    // A tooth spans y 15 to 45 and the disc's top is at y = 36, so each tooth is rooted 9 pixels
    // deep. The hole is cut last, from the whole union.
    Shape gear = circle(centre, 44);
    for (int i = 0; i < 8; ++i)
        gear = unite(gear, rotated(roundedBox({80, 30}, {11, 15}, 4), centre, 45.0f * i));
    c.fill(subtract(gear, circle(centre, 18)), kWhite);
    return c;
}

SpriteCanvas paintArrow(bool right) {
    SpriteCanvas c(160, 160);
    const Shape arrow = grow(polygon({{56, 36}, {122, 80}, {56, 124}}), 10);
    // Mirroring about x = 80, the middle of the canvas, keeps the two arrows exact counterparts.
    c.fill(right ? arrow : mirroredX(arrow, 80), kWhite);
    return c;
}

SpriteCanvas paintBack() {
    SpriteCanvas c(160, 160);
    // The shaft and both barbs start here, so their round ends merge into one blunt point.
    const Vec2 tip(38, 80);
    c.fill(unite(capsule(tip, {124, 80}, 11),
                 unite(capsule(tip, {76, 42}, 11), capsule(tip, {76, 118}, 11))),
           kWhite);
    return c;
}

SpriteCanvas paintClose() {
    SpriteCanvas c(160, 160);
    c.fill(unite(capsule({46, 46}, {114, 114}, 13), capsule({46, 114}, {114, 46}, 13)), kWhite);
    return c;
}

SpriteCanvas paintFinger() {
    SpriteCanvas c(160, 192);
    Shape hand = capsule({82, 58}, {82, 118}, 16);            // index finger
    hand = unite(hand, roundedBox({96, 146}, {38, 34}, 22));  // palm
    hand = unite(hand, capsule({64, 140}, {44, 112}, 12));    // thumb
    hand = unite(hand, capsule({108, 110}, {108, 124}, 14));  // folded fingers
    hand = unite(hand, capsule({126, 116}, {126, 128}, 12));
    // The outline is grown from the united hand; outlining the parts one by one would draw ink
    // between the fingers.
    c.fill(grow(hand, 6), kInk);
    c.fill(hand, topLit(42, 180, 0.12f));
    c.fill(roundedBox({82, 58}, {8, 9}, 6), grey(0.86f));  // the nail
    // A little burst above the fingertip: the tap.
    const Vec2 tip(82, 38);
    for (float degrees : {-50.0f, 0.0f, 50.0f}) {
        const float a = degrees * std::numbers::pi_v<float> / 180.0f;
        // Degrees count from straight up: 0 gives (0, -1), and 50 leans to the right. Strokes
        // begin 11 pixels from the tip, so their ink stays clear of the finger's.
        const Vec2 dir(std::sin(a), -std::cos(a));
        const Shape stroke = capsule(tip + dir * 11.0f, tip + dir * 23.0f, 3);
        c.fill(grow(stroke, 3), kInk);
        c.fill(stroke, kWhite);
    }
    return c;
}

}  // namespace ruzar
