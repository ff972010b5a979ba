#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/render_world.h"

namespace eng {

// A perspective view from the object's position along its forward axis, drawn into its
// viewport: a part of the screen, as fractions of it from the bottom left (the whole screen by
// default). Live cameras draw in order of `depth`; the main camera (RenderWorld::mainCamera) is
// the first live camera tagged "MainCamera" or flagged `isMain`. The aspect ratio is the
// viewport's.
//
// A camera with an object set draws only the objects under that transform (the shop's display),
// and no other camera draws them.
class Camera final : public Behaviour<Camera> {
  public:
    enum class Clear {
        Sky,         // a sky gradient from the fog colour at the horizon up to the sky colour
        SolidColor,  // `backgroundColor`
        DepthOnly,   // draws over the cameras before it (a shop display camera)
    };

    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    Clear clear = Clear::Sky;
    Color backgroundColor{0.55f, 0.8f, 0.95f, 1};
    float depth = 0;             // drawing order among live cameras, lowest first
    uint32_t cullingMask = ~0u;  // bit n set: objects on physics layer n are drawn
    bool isMain = false;
    bool fog = true;  // false: the scene's fog leaves this view clear (a display close up)
    Vec2 viewportOrigin{0, 0};  // fractions of the screen, from the bottom left
    Vec2 viewportSize{1, 1};
    Ref<Transform> objectSet;  // none: every object not in another camera's set
    // Added to the drawn position, never to the transform: a shake or a lag that the game's
    // camera placement does not see.
    Vec3 viewOffset{0, 0, 0};

    // Where the camera draws from: its drawn placement moved by `viewOffset`.
    Mat4 viewPlacement() const;

    // Width over height of the viewport on the screen of the camera's engine.
    float aspect() const;
    // The viewport in screen pixels from the bottom left: x, y, width, height.
    glm::ivec4 viewportPixels() const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;
    // World point to screen pixels (origin top left, y down, inside the viewport) and its
    // distance along the view; z <= 0 means behind the camera.
    Vec3 worldToScreenPoint(Vec3 world) const;

    void onEnable() override { RenderWorld::join(*this); }
    void onDisable() override { RenderWorld::leave(*this); }

    void fields(FieldVisitor& v) override {
        v.visit("fieldOfView", fieldOfView);
        v.visit("nearClip", nearClip);
        v.visit("farClip", farClip);
        v.visit("backgroundColor", backgroundColor);
        v.visit("depth", depth);
        v.visit("isMain", isMain);
        v.visit("fog", fog);
        v.visit("viewportOrigin", viewportOrigin);
        v.visit("viewportSize", viewportSize);
        v.visit("objectSet", objectSet);
        v.visit("viewOffset", viewOffset);
    }
};

}  // namespace eng
