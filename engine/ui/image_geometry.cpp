/*
 * Turns an image's rectangle into textured triangles: one stretched quad, up to nine quads, or a
 * fan around the centre. appendImageGeometry picks the shape from the image's type; whole quads go
 * through appendQuad, while a partial radial fill builds its own triangles. Positions have y up
 * but v grows downwards, so the rectangle's bottom is paired with uv.w and its top with uv.y.
 * Vertices are added to `out` without clearing it.
 */
#include "engine/ui/image_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/image.h"

namespace eng {

namespace {

// Texture coordinates of a point of the rectangle: u runs left to right, v top to bottom.
Vec2 uvAt(Vec2 p, Vec2 rectMin, Vec2 rectSize, Vec4 uv) {
    // Divides by the size, so neither side may be zero; appendRadialFill returns early on such
    // rectangles.
    const Vec2 t = (p - rectMin) / rectSize;
    return {uv.x + (uv.z - uv.x) * t.x, uv.w + (uv.y - uv.w) * t.y};
}

void appendQuad(Vec2 p0, Vec2 p1, Vec2 uvBottomLeft, Vec2 uvTopRight,
                std::vector<UiLocalVertex>& out) {
    // Drops empty quads, such as the outer columns and rows of a sliced sprite whose border is
    // zero.
    if (p1.x <= p0.x || p1.y <= p0.y) return;
    const UiLocalVertex bl{p0, uvBottomLeft};
    const UiLocalVertex br{{p1.x, p0.y}, {uvTopRight.x, uvBottomLeft.y}};
    const UiLocalVertex tr{p1, uvTopRight};
    const UiLocalVertex tl{{p0.x, p1.y}, {uvBottomLeft.x, uvTopRight.y}};
    out.insert(out.end(), {bl, br, tr, bl, tr, tl});
}

void appendSimple(Vec2 rectMin, Vec2 rectSize, Vec4 uv, std::vector<UiLocalVertex>& out) {
    appendQuad(rectMin, rectMin + rectSize, {uv.x, uv.w}, {uv.z, uv.y}, out);
}

// Nine quads: the corners keep the border's size, the edges stretch one way, the centre both.
// A rectangle smaller than its two borders shrinks them in proportion.
void appendSliced(const Sprite& sprite, float sliceScale, Vec2 rectMin, Vec2 rectSize,
                  std::vector<UiLocalVertex>& out) {
    const Vec4 uv = sprite.uv(), border = sprite.border();
    const Vec2 texSize(sprite.texture ? sprite.texture->width : 1,
                       sprite.texture ? sprite.texture->height : 1);
    // Border in canvas units: left, bottom, right, top.
    Vec4 b = border * sliceScale;
    // Borders of 30 and 10 on a rectangle 20 wide become 15 and 5, leaving no middle column. `w`
    // is taken before either changes, so both shrink by the same factor.
    if (const float w = b.x + b.z; w > rectSize.x && w > 0) {
        b.x *= rectSize.x / w;
        b.z *= rectSize.x / w;
    }
    if (const float h = b.y + b.w; h > rectSize.y && h > 0) {
        b.y *= rectSize.y / h;
        b.w *= rectSize.y / h;
    }
    const Vec2 rectMax = rectMin + rectSize;
    const float xs[4] = {rectMin.x, rectMin.x + b.x, rectMax.x - b.z, rectMax.x};
    const float ys[4] = {rectMin.y, rectMin.y + b.y, rectMax.y - b.w, rectMax.y};
    // Uses the sprite's own border, not the scaled or shrunken `b`, so a squeezed corner still
    // shows its whole piece of the texture. A border of 16 in a texture 64 wide, with u from 0 to
    // 1, gives 0, 0.25, 0.75, 1.
    const float us[4] = {uv.x, uv.x + border.x / texSize.x, uv.z - border.z / texSize.x, uv.z};
    // v grows downwards: the bottom row of the rectangle is v1.
    const float vs[4] = {uv.w, uv.w - border.y / texSize.y, uv.y + border.w / texSize.y, uv.y};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            appendQuad({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]},
                       {us[col + 1], vs[row + 1]}, out);
}

}  // namespace

void appendRadialFill(Vec2 rectMin, Vec2 rectSize, Vec4 uv, float fillAmount,
                      std::vector<UiLocalVertex>& out) {
    // Written as a negated comparison so that a NaN amount also draws nothing.
    if (!(fillAmount > 0) || rectSize.x <= 0 || rectSize.y <= 0) return;
    if (fillAmount >= 1) {
        appendSimple(rectMin, rectSize, uv, out);
        return;
    }
    const Vec2 half = rectSize * 0.5f;
    const Vec2 centre = rectMin + half;
    // The point of the rectangle's edge in the direction `angle`, clockwise from up.
    auto edgePoint = [&](float angle) {
        const Vec2 dir(std::sin(angle), std::cos(angle));
        // Distances along `dir` to the vertical and the horizontal side; the nearer one is where
        // the ray leaves the rectangle. A direction almost parallel to a side gets infinity there,
        // which leaves the choice to the other.
        const float tx = std::abs(dir.x) > 1e-7f ? half.x / std::abs(dir.x) : INFINITY;
        const float ty = std::abs(dir.y) > 1e-7f ? half.y / std::abs(dir.y) : INFINITY;
        return centre + dir * std::min(tx, ty);
    };
    const float end = fillAmount * 2 * std::numbers::pi_v<float>;
    // The arguments are x then y, so the angle is measured clockwise from up. In a square the
    // corners lie at 45, 135, 225 and 315 degrees; the array must stay in ascending order for the
    // loop below.
    const float cornerAngle = std::atan2(half.x, half.y);  // top right corner
    const float corners[4] = {cornerAngle, std::numbers::pi_v<float> - cornerAngle,
                              std::numbers::pi_v<float> + cornerAngle,
                              2 * std::numbers::pi_v<float> - cornerAngle};
    const Vec2 cornerPoints[4] = {centre + Vec2(half.x, half.y), centre + Vec2(half.x, -half.y),
                                  centre + Vec2(-half.x, -half.y), centre + Vec2(-half.x, half.y)};

    const UiLocalVertex c{centre, uvAt(centre, rectMin, rectSize, uv)};
    Vec2 previous = centre + Vec2(0, half.y);  // twelve o'clock
    auto fanTo = [&](Vec2 p) {
        out.insert(out.end(), {c,
                               {previous, uvAt(previous, rectMin, rectSize, uv)},
                               {p, uvAt(p, rectMin, rectSize, uv)}});
        previous = p;
    };
    // Half a turn in a square passes the corners at 45 and 135 degrees and ends at the middle of
    // the bottom side: three triangles. The comparison is strict, so a fill ending exactly on a
    // corner reaches it once, through edgePoint.
    for (int i = 0; i < 4 && corners[i] < end; ++i) fanTo(cornerPoints[i]);
    fanTo(edgePoint(end));
}

void appendImageGeometry(const Image& image, Vec2 rectMin, Vec2 rectSize,
                         std::vector<UiLocalVertex>& out) {
    const Sprite* sprite = image.sprite.get();
    const Vec4 uv = sprite ? sprite->uv() : Vec4(0, 0, 1, 1);
    switch (image.type) {
        case Image::Type::Sliced:
            if (sprite) {
                appendSliced(*sprite, image.sliceScale, rectMin, rectSize, out);
                return;
            }
            // Without a sprite there is no border to slice by, so a plain rectangle is drawn.
            break;
        case Image::Type::Radial:
            appendRadialFill(rectMin, rectSize, uv, image.fillAmount, out);
            return;
        case Image::Type::Simple:
            break;
    }
    appendSimple(rectMin, rectSize, uv, out);
}

}  // namespace eng
