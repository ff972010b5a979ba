/*
 * Builds canvas widgets as scene objects, in layers. The element function makes an object with its
 * rectangle, image and text put one visible component on it, and the panel, text pair, button and
 * balance builders combine those. What comes back refers to components living in the scene, so
 * callers go on to style or bind them. Children are created in a fixed order because other code
 * finds them by position.
 */
#include "content/scenes/ui_builder.h"

#include <algorithm>
#include <cmath>

#include "content/sprites/game_sprites.h"
#include "engine/ui/rect_transform.h"

namespace ruzar::ui {

namespace {
const eng::Color kRelief{0.18f, 0.13f, 0.32f, 1};  // the dark copy under every styled text
const eng::Color kOutline{0.18f, 0.13f, 0.32f, 0.9f};
constexpr float kReliefDepth = 5;  // canvas units the face stands above its relief
constexpr float kOutlineWidth = 3;
constexpr float kPanelBorder = 48;   // pixels of the panel sprite's rounded edges
constexpr float kIconShare = 0.68f;  // of its round button
}  // namespace

eng::GameObject& element(eng::Scene& scene, std::string name, eng::Transform& parent,
                         const Place& place) {
    eng::GameObject& object = scene.create(std::move(name), &parent);
    auto& rect = object.addComponent<eng::RectTransform>();
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.sizeDelta = place.size;
    // The anchors and size shape the rectangle, while the offset goes into the transform's local
    // position, with a depth of 0.
    object.transform().setLocalPosition({place.offset, 0});
    return object;
}

eng::Image& image(eng::Scene& scene, std::string name, eng::Transform& parent, const Place& place,
                  eng::Color color, bool touchTarget) {
    auto& img = element(scene, std::move(name), parent, place).addComponent<eng::Image>();
    img.color = color;
    img.raycastTarget = touchTarget;
    return img;
}

eng::Text& text(eng::Scene& scene, std::string name, eng::Transform& parent, const Place& place,
                std::string value, int fontSize) {
    auto& txt = element(scene, std::move(name), parent, place).addComponent<eng::Text>();
    txt.text = std::move(value);
    txt.fontSize = fontSize;
    txt.outlineColor = kOutline;
    txt.outlineWidth = kOutlineWidth;
    return txt;
}

TextPair textPair(eng::Scene& scene, std::string name, eng::Transform& parent, const Place& place,
                  const std::string& value, int fontSize) {
    // The name is copied here, not moved, because the "Out" child below still needs it.
    eng::Text& plain = text(scene, name, parent, place, value, fontSize);
    plain.color = kRelief;
    // The face spans its parent exactly, raised 5 units. As a child of the relief it follows
    // wherever the plain text is moved.
    const Place face{{0, 0}, {1, 1}, {0, kReliefDepth}, {0, 0}};
    eng::Text& out = text(scene, name + "Out", plain.transform(), face, value, fontSize);
    return {&plain, &out};
}

eng::Image& panel(eng::Scene& scene, std::string name, eng::Transform& parent, const Place& place,
                  eng::Color color, bool touchTarget) {
    eng::Image& img = image(scene, std::move(name), parent, place, color, touchTarget);
    img.sprite = gameSprites().panel;
    img.type = eng::Image::Type::Sliced;
    // Small panels shrink the corners so that the two edges of a side never meet.
    const float shortSide = std::min(place.size.x, place.size.y);
    // The scale reads place.size, so the panel needs a size of its own: a stretched place such as
    // fill() has size 0 and would give scale 0. A short side of 60 gives 0.4 * 60 / 48 = 0.5, and
    // from 120 upwards the corners keep full scale.
    img.sliceScale = std::min(1.0f, 0.4f * shortSide / kPanelBorder);
    return img;
}

eng::Button& button(eng::Scene& scene, std::string name, eng::Transform& parent, const Place& place,
                    eng::Color color, const std::string& label, int fontSize) {
    eng::Image& face = panel(scene, std::move(name), parent, place, color, true);
    textPair(scene, "Label", face.transform(), fill(), label, fontSize);
    return face.gameObject().addComponent<eng::Button>();
}

TextPair gemBalance(eng::Scene& scene, std::string name, eng::Transform& parent,
                    const Place& place) {
    eng::Image& back = panel(scene, std::move(name), parent, place, kDimColour);
    // The layout follows from the panel's size. At 300 by 100 the icon is 76 wide with its centre
    // 48 from the left edge, and the text is 300 - 76 - 16 = 208 wide, centred about 36 right of
    // the middle, at font size 57.
    const float icon = place.size.y * 0.76f;
    // The icon must be created before the text pair to stay child 0.
    image(scene, "GemIcon", back.transform(), at({0, 0.5f}, {icon / 2 + 10, 0}, {icon, icon}),
          {1, 1, 1, 1})
        .sprite = gameSprites().gem;
    return textPair(
        scene, "Balance", back.transform(),
        at({0.5f, 0.5f}, {icon * 0.47f, 0}, {place.size.x - icon - 16, place.size.y - 14}), "0",
        static_cast<int>(std::lround(place.size.y * 0.57f)));
}

eng::Button& roundButton(eng::Scene& scene, std::string name, eng::Transform& parent,
                         const Place& place, eng::Color color, std::shared_ptr<eng::Sprite> icon) {
    eng::Image& face = image(scene, std::move(name), parent, place, color, true);
    face.sprite = gameSprites().roundButton;
    // The symbol is not a touch target, which leaves presses to the round face beneath it. On a
    // button of 100 it is 68 across.
    eng::Image& symbol = image(scene, "Icon", face.transform(),
                               at({0.5f, 0.5f}, {0, 0}, place.size * kIconShare), {1, 1, 1, 1});
    symbol.sprite = std::move(icon);
    return face.gameObject().addComponent<eng::Button>();
}

anim_button& pressable(eng::Button& button, eng::Action sound, std::vector<eng::Action> actions) {
    auto& press = button.gameObject().addComponent<anim_button>();
    // The sound goes in first because the methods run in list order. With no actions the button
    // still plays it.
    press.methods.push_back(std::move(sound));
    for (eng::Action& a : actions) press.methods.push_back(std::move(a));
    return press;
}

}  // namespace ruzar::ui
