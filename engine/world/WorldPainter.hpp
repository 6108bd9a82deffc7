#pragma once

#include "engine/WorldPose.hpp"
#include "engine/render/DrawList.hpp"

#include <vector>

namespace engine::world {

class Camera;

// What the drawables of one collection add to, through one camera. Commands sort by sorting
// order, then by depth (larger z is farther and drawn first), then in the order they came.
class WorldPainter {
public:
    explicit WorldPainter(const Camera& camera);

    const Camera& camera() const { return camera_; }
    float unitsPerWorldUnit() const { return k_; }
    // The canvas rectangle of a box of `size` world units centred on `centre`.
    render::RectF rectAt(Vec2 centre, Vec2 size) const;
    // Screen rotation of a world rotation (the canvas turns clockwise, the world the other way).
    static float screenRotation(float worldDegrees) { return -worldDegrees; }

    void add(int sortingOrder, float z, render::DrawCommand command);

    // Sorted, on the world layer, into `list`; what lies wholly off the canvas is left out.
    void finish(render::DrawList& list);
    std::size_t count() const { return items_.size(); }

private:
    struct Item {
        int order;
        float z;
        std::size_t sequence;
        render::DrawCommand command;
    };
    const Camera& camera_;
    float k_;
    std::vector<Item> items_;
};

} // namespace engine::world
