/*
 * Collects contacts while Box2D is stepping, when bodies may not be created or destroyed. Each one
 * is stored with its point, normal and speeds, and the list waits until take() empties it.
 */
#include "engine/physics/ContactRecorder.hpp"

#include "engine/physics/Collider.hpp"

#include <box2d/box2d.h>

namespace engine::physics {

namespace {

Collider* colliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

} // namespace

void ContactRecorder::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider* a = colliderOf(fa);
    Collider* b = colliderOf(fb);
    // Sensors overlap without colliding, so they leave no record.
    if (!a || !b || fa->IsSensor() || fb->IsSensor()) {
        return;
    }
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const int count = contact->GetManifold()->pointCount;
    b2Vec2 point = fa->GetBody()->GetWorldCenter();
    if (count > 0) {
        point = manifold.points[0];
        for (int i = 1; i < count; ++i) {
            point += manifold.points[i];
        }
        // The average of the contact points: a box landing flat touches at two corners and reports
        // the middle between them.
        point *= 1.0f / static_cast<float>(count);
    }
    // Begin is called before the solver: these are the velocities they met with.
    const b2Vec2 va = fa->GetBody()->GetLinearVelocityFromWorldPoint(point);
    const b2Vec2 vb = fb->GetBody()->GetLinearVelocityFromWorldPoint(point);
    const b2Vec2 relative = va - vb;
    Begun begun;
    begun.a = a;
    begun.b = b;
    begun.point = {point.x, point.y};
    begun.normal = {manifold.normal.x, manifold.normal.y};
    begun.relativeSpeed = relative.Length();
    // The normal runs from a to b, so a positive product means closing in. If a moves at 3 along
    // it and b rests, this is 3; surfaces drawing apart give 0.
    begun.approachSpeed = std::max(0.0f, b2Dot(relative, manifold.normal));
    begun_.push_back(std::move(begun));
}

} // namespace engine::physics
