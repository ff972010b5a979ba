#pragma once

#include "engine/core/component.h"

namespace ruzar {

// How the screen-fit components class a screen: the main camera's width over height, rounded
// down to one decimal. The game is laid out for 9:16; a class of 0.5 or less counts as tall.
float screenClass(float aspect);
bool isTallScreen(float aspect);

// The width over height of the main camera of `component`'s engine, or of its screen when the
// scene has no camera.
float screenAspect(const eng::Component& component);

}  // namespace ruzar
