#pragma once

#include "engine/core/component.h"
#include "engine/core/maths.h"

namespace eng {

// The rectangle of an interface element inside its parent's rectangle, in canvas units.
// Anchors (0..1 of the parent's rectangle) give the reference area; the element's pivot sits at
// the transform's local position (x, y) from the anchors' reference point; sizeDelta is the size
// beyond the anchors' span (the whole size when both anchors coincide). Rotation and scale come
// from the transform, so interface motions animate the transform as elsewhere.
class RectTransform final : public Behaviour<RectTransform> {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    // Size in canvas units for a parent of the given size.
    Vec2 sizeIn(Vec2 parentSize) const { return (anchorMax - anchorMin) * parentSize + sizeDelta; }
    // Size as laid out now: the engine's interface lays out first if the scene may have changed
    // since its last layout (sizeDelta with no interface, or before the first frame).
    Vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }

    // Written by the interface layout each frame.
    void setLaidOutSize(Vec2 size) {
        size_ = size;
        laidOut_ = true;
    }

    void fields(FieldVisitor& v) override {
        v.visit("anchorMin", anchorMin);
        v.visit("anchorMax", anchorMax);
        v.visit("pivot", pivot);
        v.visit("sizeDelta", sizeDelta);
    }

  private:
    Vec2 size_{0, 0};
    bool laidOut_ = false;
};

}  // namespace eng
