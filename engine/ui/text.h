#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace eng {

// A text widget: one line per '\n', aligned left, centred or right in its rectangle and centred
// vertically. The outline (outlineWidth > 0) is drawn around the glyphs in outlineColor; styled
// texts of the game also layer a second, darker copy behind (the "Out" widgets). Texts do not
// catch the pointer unless raycastTarget is set.
class Text final : public Behaviour<Text> {
  public:
    enum class Align { Left, Center, Right };

    std::string text;
    Color color{1, 1, 1, 1};
    int fontSize = 48;  // canvas units (the em size)
    Align align = Align::Center;
    bool bold = true;
    Color outlineColor{0, 0, 0, 0.5f};
    float outlineWidth = 0;  // canvas units; 0 = none
    bool raycastTarget = false;

    void fields(FieldVisitor& v) override {
        v.visit("text", text);
        v.visit("color", color);
        v.visit("fontSize", fontSize);
        int alignment = static_cast<int>(align);
        v.visit("align", alignment);
        v.visit("bold", bold);
        v.visit("outlineColor", outlineColor);
        v.visit("outlineWidth", outlineWidth);
        v.visit("raycastTarget", raycastTarget);
    }
};

}  // namespace eng
