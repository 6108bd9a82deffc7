/*
 * Keeps a Box2D body and its object at one pose, whichever of them moved last. pushIfMoved()
 * carries a change of the object into the body and pull() carries the body's movement back. Both
 * note the pose exchanged, which is how an outside move is told from a simulated one.
 */
#include "engine/physics/BodyLink.hpp"

#include "engine/GameObject.hpp"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>
#include <numbers>

namespace engine::physics {

namespace {

// Below this a difference is rounding from the trip through the parents' placements.
constexpr float kPositionSlack = 1e-5f;
constexpr float kRotationSlack = 1e-3f;

} // namespace

float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

float toDegrees(float radians) {
    return radians * 180.0f / std::numbers::pi_v<float>;
}

float safe(float v, float limit) {
    // isfinite comes first because clamp would let NaN through.
    return std::isfinite(v) ? std::clamp(v, -limit, limit) : 0.0f;
}

Vec2 safe(Vec2 v, float limit) {
    return {safe(v.x, limit), safe(v.y, limit)};
}

bool BodyLink::pushIfMoved(const GameObject& object) {
    if (!body) {
        return false;
    }
    const WorldPose pose = WorldPose::of(object);
    const bool moved = std::abs(pose.position.x - position_.x) > kPositionSlack ||
                       std::abs(pose.position.y - position_.y) > kPositionSlack ||
                       std::abs(pose.rotation - rotation_) > kRotationSlack;
    if (!moved) {
        return false;
    }
    const Vec2 at = safe(pose.position);
    body->SetTransform({at.x, at.y}, toRadians(safe(pose.rotation, 1e6f)));
    body->SetAwake(true);
    // The pose is noted as read, not as clamped: with x at 2e5 the body goes to 1e5, and a note of
    // 1e5 would count as a new move at the next call.
    remember(pose.position, pose.rotation);
    return true;
}

void BodyLink::pull(GameObject& object) {
    if (!body) {
        return;
    }
    const b2Vec2 p = body->GetPosition();
    const Vec2 position{p.x, p.y};
    const float rotation = toDegrees(body->GetAngle());
    WorldPose::place(object, position, rotation);
    remember(position, rotation);
}

} // namespace engine::physics
