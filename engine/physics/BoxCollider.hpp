#pragma once

#include "engine/physics/Collider.hpp"

namespace engine::physics {

// A rectangle, turned with its object.
class BoxCollider : public ColliderOf<BoxCollider> {
public:
    Vec2 size{1, 1}; // full width and height

protected:
    std::vector<std::unique_ptr<b2Shape>> makeShapes(const ShapeFrame& frame) const override;
    bool reshape(b2Shape& shape, const ShapeFrame& frame) const override;
    std::array<float, 4> sizeKey() const override { return {size.x, size.y, offset.x, offset.y}; }
};

} // namespace engine::physics
