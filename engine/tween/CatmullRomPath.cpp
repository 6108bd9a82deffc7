/*
 * Evaluates a Catmull-Rom curve by progress. The constructor turns straight distances between
 * points into a table of start values, at() finds the segment holding t and rescales t to 0..1
 * within it, and segment() computes the cubic.
 */
#include "engine/tween/CatmullRomPath.hpp"

#include <algorithm>

namespace engine::tween {

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points) : points_(std::move(points)) {
    starts_.assign(points_.size(), 0.0f);
    if (points_.size() < 2) {
        return;
    }
    std::vector<float> lengths;
    float total = 0;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        lengths.push_back((points_[i] - points_[i - 1]).length());
        total += lengths.back();
    }
    const std::size_t segments = lengths.size();
    float sum = 0;
    for (std::size_t i = 0; i < segments; ++i) {
        // Distances of 1 and 3 give starts 0, 0.25 and 1. If all points coincide the total is 0,
        // and the segments share progress equally instead.
        starts_[i] = total > 0 ? sum / total : static_cast<float>(i) / segments;
        sum += lengths[i];
    }
    starts_.back() = 1;
}

float CatmullRomPath::progressAt(std::size_t index) const {
    return index < starts_.size() ? starts_[index] : 1.0f;
}

Vec3 CatmullRomPath::at(float t) const {
    if (points_.empty()) {
        return {};
    }
    if (points_.size() == 1 || t <= 0) {
        return points_.front();
    }
    if (t >= 1) {
        return points_.back();
    }
    // The last start at or below t.
    auto after = std::upper_bound(starts_.begin(), starts_.end(), t);
    // Here 0 < t < 1, while the table begins at 0 and ends at 1, so both index and index + 1 are
    // valid.
    const std::size_t index = static_cast<std::size_t>(after - starts_.begin()) - 1;
    const float width = starts_[index + 1] - starts_[index];
    const float u = width > 0 ? (t - starts_[index]) / width : 1.0f;
    return segment(index, u);
}

Vec3 CatmullRomPath::segment(std::size_t index, float u) const {
    const Vec3& p1 = points_[index];
    const Vec3& p2 = points_[index + 1];
    // Past the ends the curve continues straight, mirroring the neighbouring point.
    const Vec3 p0 = index > 0 ? points_[index - 1] : p1 * 2 - p2;
    const Vec3 p3 = index + 2 < points_.size() ? points_[index + 2] : p2 * 2 - p1;
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
           0.5f;
}

} // namespace engine::tween
