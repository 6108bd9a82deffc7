#include "engine/physics/BodyLink.hpp"

#include "engine/GameObject.hpp"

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
    body->SetTransform({pose.position.x, pose.position.y}, toRadians(pose.rotation));
    body->SetAwake(true);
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
