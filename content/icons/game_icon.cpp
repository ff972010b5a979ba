#include "content/icons/game_icon.h"

#include <algorithm>
#include <cmath>

#include "content/textures/classic_paint.h"
#include "content/textures/colours.h"

namespace ruzar {

using eng::Color;
using eng::Vec2;
using namespace sdf;

namespace {

// The picture is drawn on a 512-unit tile; `Frame` places that tile on the canvas.
constexpr float kDesign = 512;
// The farthest the machine reaches from the tile's centre (the roller's ends with their outline),
// in design units: what a full-bleed icon fits into its safe circle. The balls may reach past it;
// a mask that cuts one loses nothing that says what the game is.
constexpr float kArtworkReach = 220;
constexpr float kSafeRadius = 0.4f;  // of the icon's width: the circle every mask keeps
// Below this many pixels a stripe or a post is less than a pixel wide and only muddies the shape.
constexpr int kDetailedFrom = 48;
// Below this the balls are specks: the machine alone fills the tile.
constexpr int kBallsFrom = 32;

const Color kInk = hex(0x1F2433);  // the outline that keeps the machine readable on any desktop

struct Frame {
    Vec2 origin;  // where design (0, 0) lands, in pixels
    float scale;  // pixels per design unit

    Vec2 at(float x, float y) const { return origin + scale * Vec2(x, y); }
    float len(float units) const { return units * scale; }
    Vec2 design(Vec2 pixel) const { return (pixel - origin) / scale; }
    // The same picture drawn k times as large about the design point `pivot`.
    Frame zoomed(Vec2 pivot, float k) const {
        return {at(pivot.x, pivot.y) - scale * k * pivot, scale * k};
    }
};

// The machine stands a little smaller than its drawing, so sea and sand show round it.
constexpr float kMachineZoom = 0.84f;
constexpr Vec2 kMachinePivot{256, 290};

// The shoreline's height on the tile at design x: a slow wave.
float shoreAt(float x) {
    return 250 + 9 * std::sin(x / 46);
}

// Sea above the wavy shore, darker towards the horizon, and sunny sand below it, with a white
// line of foam where they meet.
SpriteCanvas::Paint beach(const Frame& f) {
    return [f](Vec2 pixel) {
        const Vec2 d = f.design(pixel);
        const float shore = shoreAt(d.x);
        const float toSand = std::clamp((d.y - shore) * f.scale + 0.5f, 0.0f, 1.0f);
        const Color sea = mix(hex(0x1C7ED6), hex(0x4DABF7), smoothstep(0, shore, d.y));
        const Color sand = mix(hex(0xF8E2A8), hex(0xE9C27A), smoothstep(shore, kDesign, d.y));
        const float foam = std::clamp(1 - std::fabs(d.y - shore + 7) / 6, 0.0f, 1.0f);
        return mix(mix(sea, hex(0xE7F5FF), foam * 0.9f), sand, toSand);
    };
}

// Lighter at the top of [top, bottom] (design units), as if lit from above.
SpriteCanvas::Paint topLit(const Frame& f, Color c, float top, float bottom) {
    return [=](Vec2 pixel) {
        const float t = std::clamp((f.design(pixel).y - top) / (bottom - top), 0.0f, 1.0f);
        return shade(c, 1.08f - 0.18f * t);
    };
}

// Diagonal hazard stripes, each edge soft over one pixel.
SpriteCanvas::Paint hazardStripes(const Frame& f) {
    return [f](Vec2 pixel) {
        constexpr float kPeriod = 34;
        const Vec2 d = f.design(pixel);
        const float phase = (d.x + d.y) / kPeriod;
        const float toEdge = (std::fabs(phase - std::floor(phase) - 0.5f) - 0.25f) * kPeriod;
        const float dark = std::clamp(0.5f + toEdge * f.scale / 1.4142f, 0.0f, 1.0f);
        return mix(hex(kClassicYellow), hex(kClassicStripe), dark);
    };
}

struct Ball {
    float x, y, radius;
    uint32_t colour;
};

// Loose balls on the sand in front of the roller.
constexpr Ball kBalls[] = {
    {96, 430, 24, kBallColours[0]},  {168, 458, 21, kBallColours[2]},
    {252, 468, 17, kBallColours[1]}, {334, 458, 21, kBallColours[3]},
    {412, 430, 24, kBallColours[4]},
};

void paintBall(SpriteCanvas& c, const Frame& f, const Ball& b, bool detailed) {
    const Vec2 centre = f.at(b.x, b.y);
    const float r = f.len(b.radius);
    c.fill(grow(circle(centre, r), std::max(f.len(5), 1.0f)), kInk);
    c.fill(circle(centre, r), [=](Vec2 p) {
        const float t = std::clamp((p.y - centre.y + r) / (2 * r), 0.0f, 1.0f);
        return shade(hex(b.colour), 1.1f - 0.3f * t);
    });
    if (detailed)
        c.fill(circle(centre + Vec2(-0.35f, -0.38f) * r, 0.28f * r), Color{1, 1, 1, 0.75f});
}

// The classic machine from the front: tyres either side, the yellow tub with its hazard band,
// the canopy on two posts with the amber beacon, and the roller of the intake across the front.
void paintMachine(SpriteCanvas& c, const Frame& f, bool detailed) {
    const auto box = [&](float x, float y, float hw, float hh, float r) {
        return roundedBox(f.at(x, y), {f.len(hw), f.len(hh)}, f.len(r));
    };
    const Shape tyres = unite(box(126, 332, 36, 66, 18), box(386, 332, 36, 66, 18));
    const Shape tub = box(256, 318, 112, 72, 30);
    const Shape guards = unite(box(126, 262, 48, 15, 10), box(386, 262, 48, 15, 10));
    const Shape roof = box(256, 132, 112, 22, 14);
    const Shape posts = unite(capsule(f.at(176, 150), f.at(176, 250), f.len(8)),
                              capsule(f.at(336, 150), f.at(336, 250), f.len(8)));
    const Shape beacon = capsule(f.at(256, 94), f.at(256, 106), f.len(17));
    const Shape roller = capsule(f.at(108, 404), f.at(404, 404), f.len(26));
    const Shape seat = box(256, 222, 56, 32, 10);

    // The shadow on the sand, then one outline round the whole silhouette.
    c.fill(roundedBox(f.at(256, 436), {f.len(170), f.len(16)}, f.len(16)),
           Color{0.35f, 0.25f, 0.1f, 0.3f});
    const Shape silhouette = unite(unite(unite(tyres, tub), unite(guards, roof)),
                                   unite(unite(posts, beacon), unite(roller, seat)));
    c.fill(grow(silhouette, std::max(f.len(7), 0.9f)), kInk);

    c.fill(tyres, topLit(f, hex(kTyre), 266, 398));
    if (detailed)
        for (float y : {300.0f, 332.0f, 364.0f})
            for (float x : {126.0f, 386.0f}) c.fill(box(x, y, 30, 4, 4), hex(0x22262E));
    c.fill(posts, hex(0xDEE2E6));
    c.fill(seat, hex(kClassicStripe));
    c.fill(tub, topLit(f, hex(kClassicYellow), 246, 390));
    const Shape band = intersect(tub, box(256, 352, 120, 20, 0));
    if (detailed)
        c.fill(band, hazardStripes(f));
    else
        c.fill(band, hex(kClassicStripe));
    c.fill(guards, topLit(f, shade(hex(kClassicYellow), 0.92f), 247, 277));
    for (float x : {186.0f, 326.0f}) {
        c.fill(circle(f.at(x, 290), f.len(13)), hex(0xFFF9DB));  // headlights
        if (detailed)
            c.fill(grow(circle(f.at(x, 290), f.len(13)), f.len(3)), Color{1, 1, 1, 0.25f});
    }
    c.fill(roof, topLit(f, hex(kClassicYellow), 110, 154));
    c.fill(box(256, 150, 106, 5, 4), shade(hex(kClassicYellow), 0.75f));  // the roof's underside
    c.fill(beacon, topLit(f, hex(kClassicBeacon), 77, 123));
    if (detailed) c.fill(capsule(f.at(250, 92), f.at(250, 100), f.len(5)), Color{1, 1, 1, 0.7f});
    // The roller: pale blue, banded, brightest along its top.
    c.fill(roller, [f](Vec2 pixel) {
        const Vec2 d = f.design(pixel);
        const float t = std::clamp((d.y - 378) / 52, 0.0f, 1.0f);
        const Color base = mix(hex(0xC5F6FA), hex(0x3BC9DB), t);
        return std::fmod(d.x, 40.0f) < 6 ? shade(base, 0.9f) : base;
    });
}

void paintScene(SpriteCanvas& c, const Frame& f, int size) {
    const bool detailed = size >= kDetailedFrom;
    if (size < kBallsFrom) {
        paintMachine(c, f.zoomed({256, 262}, 1), detailed);
        return;
    }
    paintMachine(c, f.zoomed(kMachinePivot, kMachineZoom), detailed);
    for (const Ball& b : kBalls) paintBall(c, f, b, detailed);
}

}  // namespace

SpriteCanvas paintGameIcon(int size, IconShape shape) {
    SpriteCanvas c(size, size);
    const float s = static_cast<float>(size);
    if (shape == IconShape::Tile) {
        // The tile leaves a margin of 1/32, as launcher icons do, so it does not touch its
        // neighbours; its corners round by a fifth of its width.
        const Frame f{Vec2(0), s / kDesign};
        const float margin = s / 32;
        c.fill(roundedBox(Vec2(s / 2), Vec2(s / 2 - margin), s * 0.2f), beach(f));
        paintScene(c, f, size);
        return c;
    }
    const float scale = kSafeRadius * s / kArtworkReach;
    const Frame f{Vec2(s / 2) - scale * Vec2(kDesign / 2), scale};
    c.fill(roundedBox(Vec2(s / 2), Vec2(s), 0), beach(f));
    paintScene(c, f, size);
    return c;
}

}  // namespace ruzar
