/*
 * Converts between an object's placement relative to its parent and its placement in the world.
 * Reading a pose climbs to the root by recursion and combines the placements on the way back.
 * Placing an object undoes the parent's pose to find the local values.
 */
#include "engine/WorldPose.hpp"

#include "engine/GameObject.hpp"

#include <cmath>
#include <numbers>

namespace engine {

Vec2 rotated(Vec2 v, float degrees) {
    if (degrees == 0) {
        return v;
    }
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec2 WorldPose::apply(Vec2 local) const {
    // Scale, then turn, then move: with scale 2, rotation 90 and position (10, 0), the point (1,
    // 0) becomes (2, 0), then (0, 2), then (10, 2).
    return position + rotated(Vec2::scale(local, scale), rotation);
}

WorldPose WorldPose::of(const GameObject& object) {
    const Transform& t = object.transform();
    WorldPose pose;
    pose.position = t.localPosition.xy();
    pose.z = t.localPosition.z;
    pose.rotation = t.localRotation;
    pose.scale = {t.localScale.x, t.localScale.y};
    if (const GameObject* parent = object.parent()) {
        const WorldPose up = of(*parent);
        pose.position = up.apply(pose.position);
        pose.z += up.z;
        pose.rotation += up.rotation;
        pose.scale = Vec2::scale(pose.scale, up.scale);
    }
    return pose;
}

void WorldPose::place(GameObject& object, Vec2 position, float rotation) {
    Transform& t = object.transform();
    if (const GameObject* parent = object.parent()) {
        const WorldPose up = of(*parent);
        // Undoes apply in reverse order: the move, the turn, then the scale.
        const Vec2 local = rotated(position - up.position, -up.rotation);
        // A zero scale cannot be undone, so the value stays undivided instead of becoming
        // infinite.
        const auto divide = [](float v, float by) { return by != 0 ? v / by : v; };
        t.localPosition.x = divide(local.x, up.scale.x);
        t.localPosition.y = divide(local.y, up.scale.y);
        t.localRotation = rotation - up.rotation;
        return;
    }
    t.localPosition.x = position.x;
    t.localPosition.y = position.y;
    t.localRotation = rotation;
}

} // namespace engine
