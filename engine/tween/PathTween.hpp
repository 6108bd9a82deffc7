#pragma once

#include "engine/tween/CatmullRomPath.hpp"
#include "engine/tween/Tween.hpp"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::tween {

// Moves an object's local position along a Catmull-Rom curve that starts where the object is
// when the delay has passed and runs through every waypoint.
class PathTween final : public Tween {
public:
    PathTween(GameObject& target, std::vector<Vec3> waypoints, double duration);

protected:
    void begin() override;
    void render(double loopTime, int loop) override;

private:
    GameObject& target_;
    std::vector<Vec3> waypoints_;
    std::optional<CatmullRomPath> path_;
};

} // namespace engine::tween
