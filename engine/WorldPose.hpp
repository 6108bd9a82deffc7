#pragma once

#include "engine/math/Vec2.hpp"

namespace engine {

class GameObject;

// Where an object is in the world, its parents' placements applied: position in X and Y, depth,
// rotation about Z (degrees, counter-clockwise, y up) and scale. Parents are assumed to scale
// without skew, as every 2D scene here does.
struct WorldPose {
    Vec2 position;
    float z = 0;
    float rotation = 0;
    Vec2 scale{1, 1};

    static WorldPose of(const GameObject& object);
    // Moves and turns the object so that its world pose gets `position` and `rotation`; its depth
    // and scale stay.
    static void place(GameObject& object, Vec2 position, float rotation);
    // A point of the object's own space in the world.
    Vec2 apply(Vec2 local) const;
};

// Turns v by `degrees` counter-clockwise.
Vec2 rotated(Vec2 v, float degrees);

} // namespace engine
