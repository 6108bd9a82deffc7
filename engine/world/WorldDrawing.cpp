/*
 * Walks the object tree and lets each enabled drawable add commands to a WorldPainter bound to the
 * main camera. collect() does this for every root to draw the world; screenRect() does it for one
 * object into a throwaway list and measures the commands, so the box it reports comes from the
 * same code that draws.
 */
#include "engine/world/WorldDrawing.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/render/CanvasMapping.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/WorldDrawable.hpp"
#include "engine/world/WorldPainter.hpp"

#include <cmath>

namespace engine::world {

namespace {

// An inactive object ends the walk for everything below it, while a disabled component hides only
// itself. Parents add before their children, so with equal sorting order and depth the children
// draw on top.
void visit(const GameObject& object, WorldPainter& painter) {
    if (!object.activeSelf()) {
        return;
    }
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const Component& component = object.component(i);
        // WorldDrawable is not a base of Component, so the cast has to go across to the
        // component's other base.
        if (const auto* drawable = dynamic_cast<const WorldDrawable*>(&component);
            drawable && component.enabled()) {
            drawable->draw(painter);
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        visit(object.child(i), painter);
    }
}

// The upright box around a rectangle turned about its centre: 100 x 50 at 90 degrees becomes 50 x
// 100 with the same centre.
render::RectF boundsOf(const render::RectF& r, float degrees) {
    if (degrees == 0) {
        return r;
    }
    const float radians = degrees * 3.14159265f / 180.0f;
    const float c = std::abs(std::cos(radians));
    const float s = std::abs(std::sin(radians));
    const float w = r.w * c + r.h * s;
    const float h = r.w * s + r.h * c;
    const Vec2 centre = r.centre();
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

render::RectF unite(const render::RectF& a, const render::RectF& b) {
    const float x0 = std::min(a.x, b.x);
    const float y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.w, b.x + b.w);
    const float y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace

void WorldDrawing::collect(const Engine& engine, render::DrawList& list) {
    const Camera* camera = Camera::main(engine);
    if (!camera) {
        return;
    }
    if (camera->clearBackground) {
        render::ImageDraw fill;
        fill.color = camera->backgroundColor;
        // Added straight to the list, one layer below the world, so no sorting order of a drawable
        // can put it under the background.
        list.add({render::layers::kWorld - 1,
                  {0, 0, render::kCanvasWidth, render::kCanvasHeight},
                  0,
                  std::nullopt,
                  fill});
    }
    WorldPainter painter(*camera);
    for (std::size_t i = 0; i < engine.rootCount(); ++i) {
        visit(engine.root(i), painter);
    }
    painter.finish(list);
}

std::optional<render::RectF> WorldDrawing::screenRect(const GameObject& object) {
    // visit() checks activeSelf only from this object down, so an inactive ancestor has to be
    // caught here.
    if (!object.activeInHierarchy()) {
        return std::nullopt;
    }
    const Camera* camera = Camera::main(object.engine());
    if (!camera) {
        return std::nullopt;
    }
    WorldPainter painter(*camera);
    visit(object, painter);
    render::DrawList list;
    painter.finish(list);
    std::optional<render::RectF> area;
    for (const render::DrawCommand& command : list.commands()) {
        const render::RectF r = boundsOf(command.rect, command.rotation);
        area = area ? unite(*area, r) : r;
    }
    // Empty also when the painter dropped every command as off the canvas; the collider then
    // decides.
    if (area) {
        return area;
    }
    if (const auto* collider = object.getComponent<physics::Collider>()) {
        if (auto b = collider->bounds()) {
            // World y points up and canvas y down, so the top edge comes from max. With the camera
            // at the origin and size 5, a box from (0, 0) to (1, 1) becomes x 540, y 768, 192 wide
            // and high.
            const Vec2 a = camera->worldToCanvas(b->min);
            const Vec2 c = camera->worldToCanvas(b->max);
            return render::RectF{a.x, c.y, c.x - a.x, a.y - c.y};
        }
    }
    return std::nullopt;
}

} // namespace engine::world
