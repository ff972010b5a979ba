#pragma once

namespace eng {

// Linear RGBA, each channel 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    friend bool operator==(const Color&, const Color&) = default;
};

// The standard HSV-to-RGB conversion; h, s and v in 0..1 (h wraps), alpha 1 unless given.
Color hsvToRgb(float h, float s, float v, float alpha = 1.0f);

}  // namespace eng
