#pragma once

#include "engine/math/Color.hpp"

#include <algorithm>
#include <cmath>

// How readable one colour is on another, by the usual accessibility measure: the ratio of
// relative luminances, 1 (none) to 21 (black on white); text wants at least kReadableText.
namespace engine::contrast {

inline constexpr float kReadableText = 4.5f;
// The high-contrast look's target, for texts and controls alike.
inline constexpr float kStrongContrast = 7.0f;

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

// Black or white, whichever reads better on `background`.
inline Color bestInk(Color background) {
    return ratio(Color::black(), background) >= ratio(Color::white(), background) ? Color::black()
                                                                                  : Color::white();
}

// `c` moved towards `target` (black or white) just far enough that `ink` reads on it at
// `wanted`; the whole way when that is not enough.
inline Color towards(Color c, Color target, Color ink, float wanted) {
    const auto mix = [&](float t) {
        return Color{c.r + (target.r - c.r) * t, c.g + (target.g - c.g) * t,
                     c.b + (target.b - c.b) * t, 1};
    };
    if (ratio(ink, c) >= wanted) {
        return Color{c.r, c.g, c.b, 1};
    }
    float low = 0;
    float high = 1;
    for (int i = 0; i < 20; ++i) {
        const float t = (low + high) / 2;
        (ratio(ink, mix(t)) >= wanted ? high : low) = t;
    }
    return mix(high);
}

} // namespace engine::contrast
