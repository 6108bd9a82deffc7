/*
 * Turns a radius and offset into one Box2D circle in the space of the carrying body. A new circle
 * and a resized one both go through reshape(), and worldRadius() shares its scaling rule.
 */
#include "engine/physics/CircleCollider.hpp"

#include "engine/GameObject.hpp"

#include <box2d/box2d.h>
#include <cmath>

namespace engine::physics {

namespace {

// Box2D needs a disc of some size.
constexpr float kSmallest = 0.001f;

float scaled(float radius, Vec2 scale) {
    // An uneven scale cannot make an ellipse, so the larger side decides: radius 0.5 at scale (2,
    // -3) gives 1.5.
    const float r = std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.y));
    return std::max(kSmallest, safe(r, 1e4f));
}

} // namespace

float CircleCollider::worldRadius() const {
    // Read from the object's present scale, so it can be ahead of the simulated circle until the
    // next sync.
    return scaled(radius, WorldPose::of(gameObject()).scale);
}

std::vector<std::unique_ptr<b2Shape>> CircleCollider::makeShapes(const ShapeFrame& frame) const {
    auto circle = std::make_unique<b2CircleShape>();
    reshape(*circle, frame);
    std::vector<std::unique_ptr<b2Shape>> shapes;
    shapes.push_back(std::move(circle));
    return shapes;
}

bool CircleCollider::reshape(b2Shape& shape, const ShapeFrame& frame) const {
    if (shape.GetType() != b2Shape::e_circle) {
        return false;
    }
    auto& circle = static_cast<b2CircleShape&>(shape);
    const Vec2 centre = safe(frame.place(offset));
    circle.m_p.Set(centre.x, centre.y);
    circle.m_radius = scaled(radius, frame.scale);
    return true;
}

} // namespace engine::physics
