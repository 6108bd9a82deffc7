#pragma once

#include "engine/math/Color.hpp"

#include <cmath>

// How readable one colour is on another, by the usual accessibility measure: the ratio of
// relative luminances, 1 (none) to 21 (black on white); text wants at least kReadableText.
namespace engine::contrast {

inline constexpr float kReadableText = 4.5f;

// The channels are sRGB values 0..1, as they are drawn.
inline float luminance(Color c) {
    const auto linear = [](float v) {
        v = std::clamp(v, 0.0f, 1.0f);
        return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// `top` laid over an opaque `bottom`, as the renderer blends them.
inline Color over(Color top, Color bottom) {
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + bottom.r * (1 - a), top.g * a + bottom.g * (1 - a),
            top.b * a + bottom.b * (1 - a), 1};
}

inline float ratio(Color a, Color b) {
    const float la = luminance(a);
    const float lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

} // namespace engine::contrast
