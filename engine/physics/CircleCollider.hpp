#pragma once

#include "engine/physics/Collider.hpp"

namespace engine::physics {

// A disc (the "sphere" of a 3D engine used in 2D).
class CircleCollider : public ColliderOf<CircleCollider> {
public:
    float radius = 0.5f;

    // In world units, scale applied.
    float worldRadius() const;

protected:
    std::vector<std::unique_ptr<b2Shape>> makeShapes(const ShapeFrame& frame) const override;
    bool reshape(b2Shape& shape, const ShapeFrame& frame) const override;
    std::array<float, 4> sizeKey() const override { return {radius, offset.x, offset.y, 0}; }
};

} // namespace engine::physics
