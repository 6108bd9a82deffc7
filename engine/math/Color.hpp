/*
 * A float color with 8-bit conversions, blending and tinting. Values are not clamped before
 * toByte(), so results outside 0..1 survive until then.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// Linear 0..1 channels, as the scene data and the tweens use them.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static Color rgba8(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Reads 0xRRGGBB and ignores the top byte: 0xFF8000 gives r 1, g about 0.502 and b 0.
    static Color hex(std::uint32_t rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
                alpha};
    }
    static Color white() { return {1, 1, 1, 1}; }
    static Color black() { return {0, 0, 0, 1}; }
    static Color clear() { return {0, 0, 0, 0}; }

    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // t is not limited: from 0 to 1, a t of 0.25 gives 0.25 and 1.5 gives 1.5.
    static Color lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    friend Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend bool operator==(const Color&, const Color&) = default;

    // NaN reads as 0: a broken value must not become undefined arithmetic.
    static std::uint8_t toByte(float v) {
        // NaN alone differs from itself, and clamp would let it through to lround.
        if (!(v == v)) {
            return 0;
        }
        // Halves round up: 0.5 becomes 127.5, then 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    }
};

} // namespace engine
