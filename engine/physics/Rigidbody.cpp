/*
 * Carries a component's plain fields into a Box2D body held in link_. Enabling and disabling hand
 * the component to the physics world and take it back. Velocities set while there is no body are
 * kept as pending values, whereas forces are then dropped. applyFields compares type, rotation
 * lock and mass with what was last put in, because changing the first two makes Box2D work the
 * mass out again. The force methods run it first, so they act on the current fields.
 */
#include "engine/physics/Rigidbody.hpp"

#include "engine/Engine.hpp"
#include "engine/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>

namespace engine::physics {

namespace {

b2BodyType box2dType(BodyType type) {
    switch (type) {
    case BodyType::Kinematic:
        return b2_kinematicBody;
    case BodyType::Static:
        return b2_staticBody;
    case BodyType::Dynamic:
        break;
    }
    return b2_dynamicBody;
}

} // namespace

void Rigidbody::onEnable() {
    if (PhysicsWorld* world = PhysicsWorld::of(engine())) {
        world->attach(*this);
    } else {
        engine().log().warning("Rigidbody on " + gameObject().name() +
                               ": there is no physics world, it does not move");
    }
}

void Rigidbody::onDisable() {
    if (PhysicsWorld* world = PhysicsWorld::of(engine())) {
        world->detach(*this);
    }
}

void Rigidbody::applyFields() {
    b2Body* body = link_.body;
    if (!body) {
        return;
    }
    if (appliedType_ != bodyType) {
        appliedType_ = bodyType;
        body->SetType(box2dType(bodyType));
        // A kinematic body keeps moving at its velocity in Box2D, so a falling body would
        // otherwise glide on at its last speed.
        if (bodyType != BodyType::Dynamic) {
            body->SetLinearVelocity({0, 0});
            body->SetAngularVelocity(0);
        }
        appliedMass_ = -1; // a type change recomputes the mass
        body->SetAwake(true);
    }
    // Clamped at 0 because negative damping would speed the body up.
    body->SetLinearDamping(std::max(0.0f, safe(drag)));
    body->SetAngularDamping(std::max(0.0f, safe(angularDrag)));
    body->SetGravityScale(useGravity ? safe(gravityScale, 1e3f) : 0.0f);
    body->SetBullet(continuous);
    // SetFixedRotation makes Box2D recompute the mass from the shapes, so -1 marks the mass as not
    // applied and the check below puts the wanted one back.
    if (appliedFreeze_ != freezeRotation) {
        appliedFreeze_ = freezeRotation;
        body->SetFixedRotation(freezeRotation);
        appliedMass_ = -1;
    }
    if (appliedMass_ != mass) {
        applyMass();
    }
}

// Lets Box2D derive mass, centre and inertia from the shapes, then scales the result to the wanted
// mass. Shapes weighing 4 with inertia 2 and a wanted mass of 6 end with inertia 3, so mass is
// still spread as the shapes lay it out.
void Rigidbody::applyMass() {
    b2Body* body = link_.body;
    if (!body || body->GetType() != b2_dynamicBody) {
        // Only dynamic bodies have mass. Recording it stops repeated calls, and a later type
        // change resets it to -1, so the mass is still applied then.
        appliedMass_ = mass;
        return;
    }
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    // Zero, negative and non-finite masses count as 1.
    const float wanted = mass > 0 && std::isfinite(mass) ? std::min(mass, 1e6f) : 1.0f;
    if (data.mass > 0) {
        data.I *= wanted / data.mass;
    }
    data.mass = wanted;
    if (freezeRotation) {
        data.I = 0;
    }
    body->SetMassData(&data);
    appliedMass_ = mass;
}

void Rigidbody::setKinematic(bool kinematic) {
    bodyType = kinematic ? BodyType::Kinematic : BodyType::Dynamic;
    applyFields();
}

Vec2 Rigidbody::velocity() const {
    if (!link_.body) {
        return pendingVelocity_;
    }
    const b2Vec2 v = link_.body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody::setVelocity(Vec2 velocity) {
    velocity = safe(velocity);
    pendingVelocity_ = velocity;
    if (link_.body) {
        link_.body->SetLinearVelocity({velocity.x, velocity.y});
        link_.body->SetAwake(true);
    }
}

float Rigidbody::angularVelocity() const {
    // Box2D works in radians, while the pending value is already in degrees.
    return link_.body ? toDegrees(link_.body->GetAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody::setAngularVelocity(float degreesPerSecond) {
    degreesPerSecond = safe(degreesPerSecond);
    pendingAngularVelocity_ = degreesPerSecond;
    if (link_.body) {
        link_.body->SetAngularVelocity(toRadians(degreesPerSecond));
        link_.body->SetAwake(true);
    }
}

void Rigidbody::addForce(Vec2 force) {
    // An impulse of 10 on mass 2 adds 5 units per second, so a mass changed since the last step
    // must be in the body before the push.
    applyFields(); // with the mass as it is now
    if (link_.body) {
        force = safe(force, 1e7f);
        link_.body->ApplyForceToCenter({force.x, force.y}, true);
    }
}

void Rigidbody::addImpulse(Vec2 impulse) {
    applyFields(); // with the mass as it is now
    if (link_.body) {
        impulse = safe(impulse, 1e7f);
        link_.body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
    }
}

void Rigidbody::addTorque(float torque) {
    applyFields(); // with the mass as it is now
    if (link_.body) {
        link_.body->ApplyTorque(safe(torque, 1e7f), true);
    }
}

void Rigidbody::movePosition(Vec2 position) {
    // The transform is written first, keeping its rotation, and the link then carries it to the
    // body.
    const WorldPose pose = WorldPose::of(gameObject());
    WorldPose::place(gameObject(), position, pose.rotation);
    link_.pushIfMoved(gameObject());
}

Vec2 Rigidbody::position() const {
    if (!link_.body) {
        return WorldPose::of(gameObject()).position;
    }
    const b2Vec2 p = link_.body->GetPosition();
    return {p.x, p.y};
}

bool Rigidbody::sleeping() const {
    return link_.body && !link_.body->IsAwake();
}

void Rigidbody::wakeUp() {
    if (link_.body) {
        link_.body->SetAwake(true);
    }
}

} // namespace engine::physics
