#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace eng {

float Camera::aspect() const {
    const Input& input = scene().engine().input();
    return input.screenHeight > 0 ? static_cast<float>(input.screenWidth) / input.screenHeight
                                  : 1.0f;
}

Mat4 Camera::viewMatrix() const {
    // The view looks down -z in GL terms; our objects look along +z. Scale is not part of a view.
    const Mat4 world = transform().drawMatrix();
    const Vec3 position(world[3]);
    const Vec3 forward = glm::normalize(Vec3(world[2]));
    const Vec3 up = glm::normalize(Vec3(world[1]));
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
    const float w = clip.w != 0 ? clip.w : 1e-6f;
    const Vec2 ndc(clip.x / w, clip.y / w);
    return {(ndc.x * 0.5f + 0.5f) * input.screenWidth, (0.5f - ndc.y * 0.5f) * input.screenHeight,
            clip.w};
}

}  // namespace eng
