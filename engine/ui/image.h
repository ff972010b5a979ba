#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace eng {

// An image widget: a sprite tinted by colour, optionally filled radially (the revive countdown)
// or drawn sliced (rounded panels). Only images that are touch targets catch the pointer.
class Image final : public Behaviour<Image> {
public:
    enum class Type { Simple, Sliced, Radial };

    std::shared_ptr<Sprite> sprite;  // none: a plain rectangle of the colour
    Color color{1, 1, 1, 1};
    Type type = Type::Simple;
    float fillAmount = 1.0f;  // 0..1 of the radial fill, clockwise from the top
    bool raycastTarget = true;

    void fields(FieldVisitor& v) override {
        v.visit("sprite", sprite);
        v.visit("color", color);
        v.visit("fillAmount", fillAmount);
        v.visit("raycastTarget", raycastTarget);
    }
};

}  // namespace eng
