#pragma once

#include "engine/Component.hpp"
#include "engine/WorldPose.hpp"
#include "engine/physics/BodyLink.hpp"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class b2Fixture;
class b2Shape;

namespace engine::physics {

class Rigidbody;

// Where a collider's shapes go in the body that carries them.
struct ShapeFrame {
    Vec2 origin;                  // the collider's object origin, in the body's space
    float rotation = 0;           // of the collider's object relative to the body, degrees
    Vec2 scale{1, 1};             // the collider's object's world scale
    Vec2 place(Vec2 local) const; // a point of the collider's space into the body's
};

// An axis-aligned box in world units.
struct WorldBounds {
    Vec2 min;
    Vec2 max;
    Vec2 centre() const { return (min + max) * 0.5f; }
};

// Base of the collider shapes. Sizes are in the object's own units: its world scale applies (a
// circle takes the larger of |scale x| and |scale y|). A collider is carried by the nearest
// rigidbody on its object or above it, or else by a static body of its own. Disabling it takes it
// out of the simulation and out of queries. Size, offset and scale changes take effect at the
// next physics step; a circle or box that changes size keeps its body's velocity and contacts.
class Collider : public Component {
public:
    Vec2 offset; // centre in the object's own space
    float friction = 0.4f;
    float bounciness = 0;   // restitution
    float density = 1;      // only shares mass out between colliders of one body
    bool isTrigger = false; // reports no contacts and pushes nothing; still found by queries

    void onEnable() override;
    void onDisable() override;

    // In the simulation now.
    bool simulated() const { return !fixtures_.fixtures.empty(); }
    // The rigidbody that carries it, if any.
    Rigidbody* attachedRigidbody() const;
    // Where it is, from the simulation; nothing when it is not in it.
    std::optional<WorldBounds> bounds() const;
    bool containsPoint(Vec2 worldPoint) const;

protected:
    friend class PhysicsWorld;
    // The shapes in the body's space.
    virtual std::vector<std::unique_ptr<b2Shape>> makeShapes(const ShapeFrame& frame) const = 0;
    // Changes the one shape in place when it can (keeps contacts); false: make it again.
    virtual bool reshape(b2Shape& shape, const ShapeFrame& frame) const;
    // The values whose change makes new shapes.
    virtual std::array<float, 4> sizeKey() const = 0;

private:
    // Non-copied simulation state: a copy makes its own.
    struct Fixtures {
        Fixtures() = default;
        Fixtures(const Fixtures&) {}
        Fixtures& operator=(const Fixtures&) { return *this; }
        std::vector<b2Fixture*> fixtures;
        BodyLink ownBody; // the static body of a collider with no rigidbody
        std::array<float, 9> signature{};
        bool listed = false; // in the world's list of colliders
    };
    Fixtures fixtures_;
};

template <class Derived>
using ColliderOf = ComponentOf<Derived, Collider>;

} // namespace engine::physics
