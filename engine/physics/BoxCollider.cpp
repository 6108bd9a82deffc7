/*
 * Turns a size and offset into one Box2D polygon in the space of the carrying body. makeShapes()
 * fills a new polygon through reshape(), so a new box and a resized one follow the same rules.
 */
#include "engine/physics/BoxCollider.hpp"

#include <box2d/box2d.h>
#include <cmath>

namespace engine::physics {

std::vector<std::unique_ptr<b2Shape>> BoxCollider::makeShapes(const ShapeFrame& frame) const {
    auto box = std::make_unique<b2PolygonShape>();
    reshape(*box, frame);
    std::vector<std::unique_ptr<b2Shape>> shapes;
    shapes.push_back(std::move(box));
    return shapes;
}

bool BoxCollider::reshape(b2Shape& shape, const ShapeFrame& frame) const {
    if (shape.GetType() != b2Shape::e_polygon) {
        return false;
    }
    // Box2D wants some area; a few slops across is the least it takes.
    const float least = 4 * b2_linearSlop;
    // SetAsBox takes half extents. A mirrored scale counts by its magnitude: a width of 2 at scale
    // -3 gives a half width of 3.
    const float halfWidth = std::max(least, safe(std::abs(size.x * frame.scale.x) / 2, 1e4f));
    const float halfHeight = std::max(least, safe(std::abs(size.y * frame.scale.y) / 2, 1e4f));
    const Vec2 centre = safe(frame.place(offset));
    static_cast<b2PolygonShape&>(shape).SetAsBox(halfWidth, halfHeight, {centre.x, centre.y},
                                                 toRadians(safe(frame.rotation, 1e6f)));
    return true;
}

} // namespace engine::physics
