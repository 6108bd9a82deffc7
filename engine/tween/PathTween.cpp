/*
 * Builds a curve when the tween begins and moves the target along it on each render.
 */
#include "engine/tween/PathTween.hpp"

#include "engine/GameObject.hpp"

namespace engine::tween {

PathTween::PathTween(GameObject& target, std::vector<Vec3> waypoints, double duration)
    : Tween(duration, &target), target_(target), waypoints_(std::move(waypoints)) {}

void PathTween::begin() {
    // Read here, not in the constructor, so movement before the start is taken into account.
    std::vector<Vec3> points{target_.transform().localPosition};
    points.insert(points.end(), waypoints_.begin(), waypoints_.end());
    path_.emplace(std::move(points));
}

void PathTween::render(double loopTime, int loop) {
    if (path_) {
        target_.transform().localPosition = path_->at(easedProgress(loopTime, loop));
    }
}

} // namespace engine::tween
