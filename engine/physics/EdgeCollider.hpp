#pragma once

#include "engine/physics/Collider.hpp"

namespace engine::physics {

// A line through points, solid from both sides: the walls and floor of a container. Changing
// the points needs refresh().
class EdgeCollider : public ColliderOf<EdgeCollider> {
public:
    std::vector<Vec2> points;

    // Makes the shapes again at the next step.
    void refresh() { ++version_; }

protected:
    std::vector<std::unique_ptr<b2Shape>> makeShapes(const ShapeFrame& frame) const override;
    std::array<float, 4> sizeKey() const override {
        return {static_cast<float>(points.size()), static_cast<float>(version_), offset.x,
                offset.y};
    }

private:
    int version_ = 0;
};

} // namespace engine::physics
