#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace eng {

// A text widget. The outline (outlineWidth > 0) is drawn around the glyphs in outlineColor;
// styled texts of the game also layer a second, darker copy behind (the "Out" widgets).
class Text final : public Behaviour<Text> {
public:
    enum class Align { Left, Center, Right };

    std::string text;
    Color color{1, 1, 1, 1};
    int fontSize = 48;  // canvas units
    Align align = Align::Center;
    bool bold = true;
    Color outlineColor{0, 0, 0, 0.5f};
    float outlineWidth = 0;  // canvas units; 0 = none

    void fields(FieldVisitor& v) override {
        v.visit("text", text);
        v.visit("color", color);
        v.visit("fontSize", fontSize);
        v.visit("bold", bold);
        v.visit("outlineColor", outlineColor);
        v.visit("outlineWidth", outlineWidth);
    }
};

}  // namespace eng
