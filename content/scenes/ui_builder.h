#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/color.h"
#include "engine/core/scene.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/presentation/anim_button.h"

namespace ruzar::ui {

// Where an element sits in its parent's rectangle, in canvas units (y up): its centre is
// `offset` away from the anchor point, and its size is `size` beyond the anchors' span.
struct Place {
    eng::Vec2 anchorMin{0.5f, 0.5f};
    eng::Vec2 anchorMax{0.5f, 0.5f};
    eng::Vec2 offset{0, 0};
    eng::Vec2 size{100, 100};
};

// Anchor points of the parent's rectangle.
inline constexpr eng::Vec2 kTopLeft{0, 1}, kTopCentre{0.5f, 1}, kTopRight{1, 1};
inline constexpr eng::Vec2 kCentre{0.5f, 0.5f};
inline constexpr eng::Vec2 kBottomLeft{0, 0}, kBottomCentre{0.5f, 0}, kBottomRight{1, 0};

// The colours of the scenes' buttons: the round icon buttons, and the one that goes on
// (continue, buy).
inline constexpr eng::Color kRoundButton{0.3f, 0.72f, 1, 1};
inline constexpr eng::Color kGoButton{0.36f, 0.85f, 0.45f, 1};
inline constexpr eng::Color kLinkButton{0.62f, 0.68f, 0.82f, 1};  // opens a page
inline constexpr eng::Color kStopButton{1, 0.56f, 0.3f, 1};       // tries again, closes
// Panels over the game, and the dimmed screen behind them.
inline constexpr eng::Color kPanelColour{1, 0.97f, 0.92f, 0.97f};
inline constexpr eng::Color kDimColour{0.1f, 0.12f, 0.22f, 0.55f};

// `size` units large, centred `offset` away from the point `anchor` of the parent.
inline Place at(eng::Vec2 anchor, eng::Vec2 offset, eng::Vec2 size) {
    return {anchor, anchor, offset, size};
}
// The whole parent.
inline Place fill() {
    return {{0, 0}, {1, 1}, {0, 0}, {0, 0}};
}

eng::GameObject& element(eng::Scene& scene, std::string name, eng::Transform& parent,
                         const Place& place);

eng::Image& image(eng::Scene& scene, std::string name, eng::Transform& parent, const Place& place,
                  eng::Color color, bool touchTarget = false);

// A white text with a dark outline.
eng::Text& text(eng::Scene& scene, std::string name, eng::Transform& parent, const Place& place,
                std::string value, int fontSize);

// A styled text as the game's code sees it: the plain widget, and its "Out" copy as its first
// child; the code always gives both the same string. The plain one is drawn as the dark relief
// under the white, outlined face.
struct TextPair {
    eng::Text* plain;
    eng::Text* out;
};
TextPair textPair(eng::Scene& scene, std::string name, eng::Transform& parent, const Place& place,
                  const std::string& value, int fontSize);

// A rounded panel of a fixed size, tinted by `color`.
eng::Image& panel(eng::Scene& scene, std::string name, eng::Transform& parent, const Place& place,
                  eng::Color color, bool touchTarget = false);

// A wide button: a rounded panel as the touch target, with a styled label. The caller binds
// its actions.
eng::Button& button(eng::Scene& scene, std::string name, eng::Transform& parent, const Place& place,
                    eng::Color color, const std::string& label, int fontSize);

// The gem balance: a dark panel with the gem icon (child 0) and the balance's text pair
// (child 1), which starts at "0".
TextPair gemBalance(eng::Scene& scene, std::string name, eng::Transform& parent,
                    const Place& place);

// A round button with an icon on it; the icon's image is the button's first child.
eng::Button& roundButton(eng::Scene& scene, std::string name, eng::Transform& parent,
                         const Place& place, eng::Color color, std::shared_ptr<eng::Sprite> icon);

// The game's way of binding a button: it shrinks while held, and its release plays `sound` (a
// scr_Sounds operation), then runs `actions` in order.
anim_button& pressable(eng::Button& button, eng::Action sound, std::vector<eng::Action> actions);

}  // namespace ruzar::ui
