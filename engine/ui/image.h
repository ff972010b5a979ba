#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace eng {

// An image widget: a sprite tinted by colour, drawn stretched over its rectangle (Simple), as a
// nine-slice whose Sprite::border edges keep their size (Sliced: rounded panels; one border
// pixel is `sliceScale` canvas units), or filled radially clockwise from the top by fillAmount
// (Radial: the revive countdown). Only images that are touch targets catch the pointer, whatever
// their alpha, so an invisible image can be a touch area. A soft image of a screen-space canvas
// is drawn with the 3D view, at its resolution, under every sharp element: for large smooth
// layers (a dim, light rays), whose pixels would cost most at the screen's full resolution.
class Image final : public Behaviour<Image> {
  public:
    enum class Type { Simple, Sliced, Radial };

    std::shared_ptr<Sprite> sprite;  // none: a plain rectangle of the colour
    Color color{1, 1, 1, 1};
    Type type = Type::Simple;
    float fillAmount = 1.0f;  // 0..1 of the radial fill, clockwise from the top
    float sliceScale = 1.0f;  // canvas units per border pixel of a sliced sprite
    bool raycastTarget = true;
    bool soft = false;

    void fields(FieldVisitor& v) override {
        v.visit("sprite", sprite);
        v.visit("color", color);
        int kind = static_cast<int>(type);
        v.visit("type", kind);
        v.visit("fillAmount", fillAmount);
        v.visit("sliceScale", sliceScale);
        v.visit("raycastTarget", raycastTarget);
        v.visit("soft", soft);
    }
};

}  // namespace eng
