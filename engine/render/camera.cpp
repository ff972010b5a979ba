/*
 * Turns a camera's transform, lens and viewport into the matrices and pixel rectangles that
 * drawing needs. viewMatrix() inverts the placement from viewPlacement(), projectionMatrix() takes
 * its shape from aspect(), and worldToScreenPoint() chains both to put a world point on the
 * screen. The screen size is read from the engine's input on each call, so nothing is cached here
 * and the camera must belong to a scene.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace eng {

float Camera::aspect() const {
    const Input& input = scene().engine().input();
    const float width = static_cast<float>(input.screenWidth) * viewportSize.x;
    const float height = static_cast<float>(input.screenHeight) * viewportSize.y;
    return height > 0 ? width / height : 1.0f;
}

glm::ivec4 Camera::viewportPixels() const {
    const Input& input = scene().engine().input();
    const Vec2 screen(static_cast<float>(input.screenWidth),
                      static_cast<float>(input.screenHeight));
    // Both edges are rounded, not the size, so neighbouring viewports meet without a gap: halves
    // of 101 pixels become 0 to 51 and 51 to 101.
    const glm::ivec2 low(glm::round(viewportOrigin * screen));
    const glm::ivec2 high(glm::round((viewportOrigin + viewportSize) * screen));
    return {low, high - low};
}

Mat4 Camera::viewPlacement() const {
    Mat4 placement = transform().drawMatrix();
    placement[3] += Vec4(viewOffset, 0);
    return placement;
}

Mat4 Camera::viewMatrix() const {
    // The view looks down -z in GL terms; our objects look along +z. Scale is not part of a view.
    const Mat4 world = viewPlacement();
    const Vec3 position(world[3]);
    const Vec3 forward = glm::normalize(Vec3(world[2]));
    const Vec3 up = glm::normalize(Vec3(world[1]));
    // With up +y and forward +z this gives +x, so the world is left-handed and the view matrix
    // mirrors it.
    const Vec3 right = glm::normalize(glm::cross(up, forward));
    Mat4 view(1.0f);
    view[0] = Vec4(right.x, up.x, -forward.x, 0);
    view[1] = Vec4(right.y, up.y, -forward.y, 0);
    view[2] = Vec4(right.z, up.z, -forward.z, 0);
    view[3] =
        Vec4(-glm::dot(right, position), -glm::dot(up, position), glm::dot(forward, position), 1);
    return view;
}

Mat4 Camera::projectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClip, farClip);
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Input& input = scene().engine().input();
    const Vec4 clip = projectionMatrix() * viewMatrix() * Vec4(world, 1);
    // A point level with the eye has w = 0, which must not be divided by.
    const float w = clip.w != 0 ? clip.w : 1e-6f;
    const Vec2 ndc(clip.x / w, clip.y / w);
    const Vec2 screen(static_cast<float>(input.screenWidth),
                      static_cast<float>(input.screenHeight));
    const Vec2 fromBottomLeft = (viewportOrigin + viewportSize * (ndc * 0.5f + 0.5f)) * screen;
    return {fromBottomLeft.x, screen.y - fromBottomLeft.y, clip.w};
}

}  // namespace eng
