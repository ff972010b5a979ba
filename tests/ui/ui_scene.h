#pragma once

#include <string>

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

// Small builders for the test scenes.
namespace eng::test {

// Where an element sits in its parent (see RectTransform). The defaults centre a 100 x 100
// element; `{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}}` fills the parent.
struct RectPlacement {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size{100, 100};  // sizeDelta
    Vec2 position{0, 0};  // of the pivot from the anchors' reference point
};

// A screen-space canvas for the 720 x 1280 reference, matching the height.
inline GameObject& createCanvas(Scene& scene, std::string name, int sortingOrder = 0) {
    GameObject& object = scene.create(std::move(name));
    object.addComponent<RectTransform>();
    object.addComponent<Canvas>().sortingOrder = sortingOrder;
    object.addComponent<CanvasScaler>();
    return object;
}

// A world-space canvas of `size` canvas units under `parent`, facing the main camera.
inline GameObject& createWorldCanvas(Scene& scene, std::string name, Transform* parent, Vec2 size,
                                     float worldUnitsPerUnit) {
    GameObject& object = scene.create(std::move(name), parent);
    object.addComponent<RectTransform>().sizeDelta = size;
    auto& canvas = object.addComponent<Canvas>();
    canvas.mode = Canvas::Mode::WorldSpace;
    canvas.worldUnitsPerUnit = worldUnitsPerUnit;
    return object;
}

inline GameObject& createEventSystem(Scene& scene) {
    GameObject& object = scene.create("EventSystem");
    object.addComponent<EventSystem>();
    return object;
}

// An interface element (an object with a RectTransform) under `parent`.
inline GameObject& createElement(Transform& parent, std::string name,
                                 const RectPlacement& placement = {}) {
    GameObject& object = parent.gameObject().scene().create(std::move(name), &parent);
    auto& rect = object.addComponent<RectTransform>();
    rect.anchorMin = placement.anchorMin;
    rect.anchorMax = placement.anchorMax;
    rect.pivot = placement.pivot;
    rect.sizeDelta = placement.size;
    object.transform().setLocalPosition(Vec3(placement.position, 0));
    return object;
}

}  // namespace eng::test
