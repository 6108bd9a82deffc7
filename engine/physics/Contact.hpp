#pragma once

#include "engine/math/Vec2.hpp"

namespace engine::physics {

class Collider;
class Rigidbody;

// Two colliders began to touch, seen from one of them. The pointers hold for the call only.
struct Contact {
    Collider* collider = nullptr;   // this side
    Collider* other = nullptr;      // the other side
    Rigidbody* otherBody = nullptr; // null when the other side is a static collider
    Vec2 point;                     // world units
    Vec2 normal;                    // from this side towards the other
    // Speed of the two surfaces against each other at the point, just before they touched.
    float relativeSpeed = 0;
    // The part of it along the normal: how hard they ran into each other.
    float approachSpeed = 0;
};

} // namespace engine::physics
