/*
 * Ties a collider component to the physics world: enabling it attaches it, disabling it detaches
 * it. The questions about where it is are answered from its Box2D fixtures, so they reflect the
 * last sync with the simulation and not a move made since.
 */
#include "engine/physics/Collider.hpp"

#include "engine/Engine.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"

#include <box2d/box2d.h>

namespace engine::physics {

Vec2 ShapeFrame::place(Vec2 local) const {
    // Scale comes first, along the object's own axes, then the turn, then the shift; another order
    // would skew an unevenly scaled offset.
    return origin + rotated(Vec2::scale(local, scale), rotation);
}

void Collider::onEnable() {
    if (PhysicsWorld* world = PhysicsWorld::of(engine())) {
        world->attach(*this);
    } else {
        engine().log().warning(std::string(typeName()) + " on " + gameObject().name() +
                               ": there is no physics world, nothing touches it");
    }
}

void Collider::onDisable() {
    if (PhysicsWorld* world = PhysicsWorld::of(engine())) {
        world->detach(*this);
    }
}

bool Collider::reshape(b2Shape&, const ShapeFrame&) const {
    // A shape with no way to change in place is made again by the world.
    return false;
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject().getComponentInParent<Rigidbody>();
}

std::optional<WorldBounds> Collider::bounds() const {
    std::optional<WorldBounds> all;
    // One collider can have several fixtures, such as one for each segment of a line, so their
    // boxes are merged: 0..2 and 1..5 along x give 0..5.
    for (const b2Fixture* fixture : fixtures_.fixtures) {
        const b2Shape* shape = fixture->GetShape();
        for (int child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB box;
            shape->ComputeAABB(&box, fixture->GetBody()->GetTransform(), child);
            const WorldBounds b{{box.lowerBound.x, box.lowerBound.y},
                                {box.upperBound.x, box.upperBound.y}};
            if (!all) {
                all = b;
            } else {
                all->min = {std::min(all->min.x, b.min.x), std::min(all->min.y, b.min.y)};
                all->max = {std::max(all->max.x, b.max.x), std::max(all->max.y, b.max.y)};
            }
        }
    }
    return all;
}

bool Collider::containsPoint(Vec2 worldPoint) const {
    for (const b2Fixture* fixture : fixtures_.fixtures) {
        if (fixture->TestPoint({worldPoint.x, worldPoint.y})) {
            return true;
        }
    }
    return false;
}

} // namespace engine::physics
