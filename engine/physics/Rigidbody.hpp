#pragma once

#include "engine/Component.hpp"
#include "engine/math/Vec2.hpp"
#include "engine/physics/BodyLink.hpp"

namespace engine::physics {

enum class BodyType { Dynamic, Kinematic, Static };

// A body the simulation moves: it carries the colliders of its object and of its children (up
// to the next rigidbody below). Movement is in X and Y, rotation about Z only. The fields can be
// changed at any time; the next physics step applies them. The body exists while the component
// is active and enabled; the object's transform and the body follow each other both ways.
class Rigidbody : public ComponentOf<Rigidbody> {
public:
    BodyType bodyType = BodyType::Dynamic;
    float mass = 1; // whatever the colliders' sizes
    float drag = 0; // linear damping, per second
    float angularDrag = 0.05f;
    bool useGravity = true;
    float gravityScale = 1;
    bool freezeRotation = false;
    // Continuous collision against other moving bodies too (always on against static ones).
    bool continuous = false;

    void onEnable() override;
    void onDisable() override;

    // Kinematic: gravity and contacts no longer move it; it stops where it is. Back to dynamic:
    // it falls from rest.
    bool isKinematic() const { return bodyType == BodyType::Kinematic; }
    void setKinematic(bool kinematic);

    // World units per second; degrees per second, counter-clockwise.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    // A force over the coming step; an impulse changes the velocity at once.
    void addForce(Vec2 force);
    void addImpulse(Vec2 impulse);
    void addTorque(float torque);
    // Puts body and object at a world point at once.
    void movePosition(Vec2 position);
    // The body's world position (the object's when it has no body).
    Vec2 position() const;
    bool sleeping() const;
    void wakeUp();

    bool simulated() const { return link_.body != nullptr; }
    b2Body* box2dBody() const { return link_.body; }

private:
    friend class PhysicsWorld;
    // The fields as they are now, into the body.
    void applyFields();
    void applyMass();

    BodyLink link_;
    // What the body must be given when it is made.
    Vec2 pendingVelocity_;
    float pendingAngularVelocity_ = 0;
    // What was last put into the body, so that unchanged fields cost nothing.
    BodyType appliedType_ = BodyType::Dynamic;
    float appliedMass_ = -1;
    bool appliedFreeze_ = false;
};

} // namespace engine::physics
