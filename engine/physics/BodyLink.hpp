#pragma once

#include "engine/WorldPose.hpp"

class b2Body;
class b2World;

namespace engine::physics {

// A Box2D body that belongs to one component, and the pose last exchanged with its object. A copy
// of the component gets no body: it makes its own when it wakes.
class BodyLink {
public:
    BodyLink() = default;
    BodyLink(const BodyLink&) {}
    BodyLink& operator=(const BodyLink&) { return *this; }

    b2Body* body = nullptr;

    // The object was moved or turned by something else (a tween, a script): the body follows.
    // True when it did.
    bool pushIfMoved(const GameObject& object);
    // The body moved in the simulation: the object follows.
    void pull(GameObject& object);
    // The pose the body was made at.
    void remember(Vec2 position, float rotation) {
        position_ = position;
        rotation_ = rotation;
    }

private:
    Vec2 position_;
    float rotation_ = 0;
};

float toRadians(float degrees);
float toDegrees(float radians);
// What may go into Box2D: a value that is not a number or runs away (a broken transform, a
// wild script) would poison the whole world, so it becomes 0 or the limit.
float safe(float v, float limit = 1e5f);
Vec2 safe(Vec2 v, float limit = 1e5f);

} // namespace engine::physics
