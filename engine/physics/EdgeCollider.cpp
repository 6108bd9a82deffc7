/*
 * Builds one two-sided Box2D edge for each pair of neighbouring points, so n points give up to n -
 * 1 shapes, and none or one give no shape.
 */
#include "engine/physics/EdgeCollider.hpp"

#include <box2d/box2d.h>

namespace engine::physics {

std::vector<std::unique_ptr<b2Shape>> EdgeCollider::makeShapes(const ShapeFrame& frame) const {
    std::vector<std::unique_ptr<b2Shape>> shapes;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 a = safe(frame.place(offset + points[i - 1]));
        const Vec2 b = safe(frame.place(offset + points[i]));
        // Measured after scaling, so a small object scale can drop segments too.
        if ((b - a).length() < b2_linearSlop) {
            continue; // Box2D refuses edges shorter than this
        }
        auto edge = std::make_unique<b2EdgeShape>();
        edge->SetTwoSided({a.x, a.y}, {b.x, b.y});
        shapes.push_back(std::move(edge));
    }
    return shapes;
}

} // namespace engine::physics
