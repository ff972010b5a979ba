#pragma once

#include <string>

namespace eng {

// Writes the bound framebuffer's `width` × `height` pixels, as drawn so far this frame, to a PNG
// file (top row first, opaque). Call before the frame is presented (an offscreen surface keeps
// its pixels after); false if the file cannot be written.
bool writeScreenshotPng(const std::string& path, int width, int height);

}  // namespace eng
