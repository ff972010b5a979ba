#pragma once

#include "engine/core/component.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

namespace eng {

// The root of an interface tree. Screen-space canvases cover the screen and draw over the 3D
// view, sorted by `sortingOrder`; world-space canvases stand in the scene (labels over objects)
// with one canvas unit = `worldUnitsPerUnit` world units.
//
// A screen-space canvas with a live `camera` is that camera's backdrop instead: drawn after the
// cameras before it and under what the camera itself draws (the shop's panel behind its
// turning display). Meant for cameras that clear only depth; a sky would cover it.
class Canvas final : public Behaviour<Canvas> {
  public:
    enum class Mode { ScreenSpace, WorldSpace };
    Mode mode = Mode::ScreenSpace;
    int sortingOrder = 0;
    float worldUnitsPerUnit = 0.05f;
    bool faceCamera = true;  // world-space canvases turn to face the main camera
    Ref<Camera> camera;

    // The interface module keeps the live canvases, so that it never searches the scene.
    void onEnable() override;
    void onDisable() override;

    void fields(FieldVisitor& v) override {
        bool world = mode == Mode::WorldSpace;
        v.visit("worldSpace", world);
        v.visit("sortingOrder", sortingOrder);
        v.visit("worldUnitsPerUnit", worldUnitsPerUnit);
        v.visit("faceCamera", faceCamera);
        v.visit("camera", camera);
    }
};

// Scales a screen-space canvas from its reference resolution to the screen: the scale factor
// blends log2(width ratio) and log2(height ratio) by matchWidthOrHeight (0 = match the width,
// 1 = match the height).
class CanvasScaler final : public Behaviour<CanvasScaler> {
  public:
    Vec2 referenceResolution{720, 1280};
    float matchWidthOrHeight = 1.0f;

    float scaleFactor(Vec2 screen) const;

    void fields(FieldVisitor& v) override {
        v.visit("referenceResolution", referenceResolution);
        v.visit("matchWidthOrHeight", matchWidthOrHeight);
    }
};

}  // namespace eng
