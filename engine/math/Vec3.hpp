/*
 * Puts a third float beside the two of Vec2, with the same unchecked arithmetic, and converts
 * between them: a Vec2 becomes a Vec3 without a cast, the way back needs xy().
 */
#pragma once

#include "engine/math/Vec2.hpp"

#include <cmath>

namespace engine {

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    Vec3() = default;
    Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 fits wherever a Vec3 is taken; z stays 0.
    Vec3(Vec2 v) : x(v.x), y(v.y) {}

    Vec2 xy() const { return {x, y}; }

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vec3 operator*(float s, Vec3 a) { return a * s; }
    friend bool operator==(const Vec3& a, const Vec3& b) = default;
    Vec3& operator+=(Vec3 b) { return *this = *this + b; }

    float length() const { return std::sqrt(x * x + y * y + z * z); }
    static Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static Vec3 one() { return {1, 1, 1}; }
};

} // namespace engine
