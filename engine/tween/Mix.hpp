#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Vec2.hpp"
#include "engine/math/Vec3.hpp"

namespace engine::tween {

// Blends written so that t = 0 gives `from` and t = 1 gives `to` exactly.
inline float mix(float from, float to, float t) {
    return from * (1 - t) + to * t;
}
inline Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {mix(from.x, to.x, t), mix(from.y, to.y, t)};
}
inline Vec3 mix(Vec3 from, Vec3 to, float t) {
    return {mix(from.x, to.x, t), mix(from.y, to.y, t), mix(from.z, to.z, t)};
}
inline Color mix(Color from, Color to, float t) {
    return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}

} // namespace engine::tween
