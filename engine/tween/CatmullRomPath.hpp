#pragma once

#include "engine/math/Vec3.hpp"

#include <vector>

namespace engine::tween {

// A smooth curve through every point, in order. Each segment gets a share of the progress
// proportional to its straight length, so the speed stays roughly even without being constant.
class CatmullRomPath {
public:
    explicit CatmullRomPath(std::vector<Vec3> points);

    // `t` 0..1 (clamped): the first point at 0, the last at 1 exactly.
    Vec3 at(float t) const;
    // The progress at which the curve passes point `index`.
    float progressAt(std::size_t index) const;
    std::size_t size() const { return points_.size(); }

private:
    Vec3 segment(std::size_t index, float u) const;

    std::vector<Vec3> points_;
    std::vector<float> starts_; // progress at each point
};

} // namespace engine::tween
