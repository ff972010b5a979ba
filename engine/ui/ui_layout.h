#pragma once

#include <optional>
#include <vector>

#include "engine/core/maths.h"

namespace eng {

class Canvas;
class GameObject;
class Image;
class Scene;
class Text;
class Transform;

// One interface element as laid out this frame. Element space is the element's own: canvas
// units, y up, origin at its pivot.
struct UiElement {
    GameObject* object = nullptr;
    Image* image = nullptr;  // the object's live image, if any
    Text* text = nullptr;    // the object's live text, if any
    Mat4 toOutput{1.0f};     // element space -> screen pixels (y down), or world units
    Vec2 rectMin{0, 0};      // the element's rectangle in element space
    Vec2 rectSize{0, 0};
};

struct UiCanvasLayout {
    const Canvas* canvas = nullptr;
    bool worldSpace = false;
    float pixelsPerUnit = 1;  // screen pixels per canvas unit: the size glyphs are rasterised at
    size_t firstElement = 0;  // its elements, parents before children, in hierarchy order
    size_t elementCount = 0;
};

// Places every element of every live canvas: an element's rectangle comes from its parent's
// rectangle through its RectTransform (anchors, pivot, sizeDelta) and its transform's local
// position, rotation and scale. An object without a RectTransform fills its parent. Inactive
// objects and their children are left out. Screen-space canvases cover the screen, scaled by
// their CanvasScaler (none: one unit per pixel); world-space canvases stand at their transform,
// turned to `cameraRotation` when they face the camera and one is given. A canvas inside another
// canvas counts as a plain element of the outer one.
class UiLayout {
  public:
    // `canvases`: the live canvases, in any order.
    void build(const Scene& scene, const std::vector<Canvas*>& canvases, Vec2 screenPixels,
               std::optional<Quat> cameraRotation);
    // Forgets the scene's elements (it is going).
    void clear();

    // Drawing order: world-space canvases, then screen-space ones by sortingOrder (ties keep
    // hierarchy order).
    const std::vector<UiCanvasLayout>& canvases() const { return canvases_; }
    const std::vector<UiElement>& elements() const { return elements_; }

    // The topmost touch target of the screen-space canvases under a screen point: a live image
    // or text with raycastTarget set.
    GameObject* hit(Vec2 pixel) const;

  private:
    void layoutCanvas(Canvas& canvas);
    void layoutChildren(Transform& parent, const Mat4& parentToOutput, Vec2 parentMin,
                        Vec2 parentSize);
    void addElement(GameObject& object, const Mat4& toOutput, Vec2 rectMin, Vec2 rectSize);

    Vec2 screen_{0, 0};
    std::optional<Quat> cameraRotation_;
    std::vector<UiCanvasLayout> canvases_;
    std::vector<UiElement> elements_;
};

// Whether a screen point lies inside the element's rectangle (seen flat on the screen).
bool containsPoint(const UiElement& element, Vec2 pixel);

}  // namespace eng
