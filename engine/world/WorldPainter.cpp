/*
 * Gathers the draw commands of one world collection, then sorts and clips them into the draw list.
 * rectAt() turns world boxes into canvas rectangles using the scale read at construction, so a
 * painter should not outlive a change of the camera's size. add() drops what cannot be seen, and
 * finish() empties the painter.
 */
#include "engine/world/WorldPainter.hpp"

#include "engine/render/CanvasMapping.hpp"
#include "engine/world/Camera.hpp"

#include <algorithm>
#include <cmath>

namespace engine::world {

namespace {

// The corners of a rectangle turned about its centre stay within this distance of it.
bool offCanvas(const render::RectF& r) {
    // Half the diagonal, so the test holds at any angle: 300 x 400 reaches 250 from its centre.
    const float reach = std::hypot(r.w, r.h) / 2;
    const Vec2 c = r.centre();
    return c.x + reach < 0 || c.y + reach < 0 || c.x - reach > render::kCanvasWidth ||
           c.y - reach > render::kCanvasHeight;
}

} // namespace

WorldPainter::WorldPainter(const Camera& camera)
    : camera_(camera), k_(camera.canvasUnitsPerWorldUnit()) {}

render::RectF WorldPainter::rectAt(Vec2 centre, Vec2 size) const {
    const Vec2 c = camera_.worldToCanvas(centre);
    // A negative scale would give a negative width; mirroring is left to the caller.
    const float w = std::abs(size.x) * k_;
    const float h = std::abs(size.y) * k_;
    return {c.x - w / 2, c.y - h / 2, w, h};
}

void WorldPainter::add(int sortingOrder, float z, render::DrawCommand command) {
    if (offCanvas(command.rect)) {
        return;
    }
    // The count so far serves as the sequence number, which records arrival order.
    items_.push_back({sortingOrder, z, items_.size(), std::move(command)});
}

void WorldPainter::finish(render::DrawList& list) {
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) {
            return a.order < b.order;
        }
        if (a.z != b.z) {
            return a.z > b.z;
        }
        // std::sort does not keep equal items in order, so the sequence has to decide ties.
        return a.sequence < b.sequence;
    });
    // The world stays inside the canvas: nothing of it in the letterbox bars.
    const render::RectF canvas{0, 0, render::kCanvasWidth, render::kCanvasHeight};
    for (Item& item : items_) {
        item.command.layer = render::layers::kWorld;
        const render::RectF& r = item.command.rect;
        // Unturned rectangles are tested by their real edges; turned ones by the half diagonal,
        // which may set a clip that was not strictly needed but never misses one.
        const float reach = item.command.rotation != 0 ? std::hypot(r.w, r.h) / 2 : 0;
        const Vec2 c = r.centre();
        const float halfW = std::max(reach, r.w / 2);
        const float halfH = std::max(reach, r.h / 2);
        if (c.x - halfW < 0 || c.y - halfH < 0 || c.x + halfW > canvas.w ||
            c.y + halfH > canvas.h) {
            item.command.clip = canvas;
        }
        list.add(std::move(item.command));
    }
    items_.clear();
}

} // namespace engine::world
