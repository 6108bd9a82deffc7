/*
 * Converts points between the world, the 1080 x 1920 canvas and window pixels, and picks the
 * camera in charge. One scale derived from orthographicSize serves both directions, so
 * canvasToWorld undoes worldToCanvas; the window conversions go through the canvas and add only
 * the letterbox mapping.
 */
#include "engine/world/Camera.hpp"

#include "engine/Engine.hpp"
#include "engine/WorldPose.hpp"
#include "engine/render/CanvasMapping.hpp"

#include <algorithm>

namespace engine::world {

namespace {

using render::kCanvasHeight;
using render::kCanvasWidth;

// A size of 0 or less (or not a number) would divide by zero.
float usableSize(float size) {
    // Asked as "greater than" because NaN fails the comparison and so takes the fallback too.
    return size > 1e-3f ? size : 1e-3f;
}

} // namespace

Camera* Camera::main(const Engine& engine) {
    Camera* first = nullptr;
    for (Camera* camera : engine.findObjectsOfType<Camera>()) {
        if (!camera->enabled()) {
            continue;
        }
        if (camera->gameObject().compareTag("MainCamera")) {
            return camera;
        }
        // Only a fallback: the search goes on, since a tagged camera found later still wins.
        first = first ? first : camera;
    }
    return first;
}

Vec2 Camera::position() const {
    return WorldPose::of(gameObject()).position;
}

float Camera::canvasUnitsPerWorldUnit() const {
    // At size 5 the height spans 10 world units, so each takes 1920 / 10 = 192 canvas units.
    return kCanvasHeight / (2 * usableSize(orthographicSize));
}

Vec2 Camera::halfExtents() const {
    const float half = usableSize(orthographicSize);
    return {half * kCanvasWidth / kCanvasHeight, half};
}

Vec2 Camera::worldToCanvas(Vec2 world) const {
    const float k = canvasUnitsPerWorldUnit();
    const Vec2 d = world - position();
    return {kCanvasWidth / 2 + d.x * k, kCanvasHeight / 2 - d.y * k};
}

Vec2 Camera::canvasToWorld(Vec2 canvas) const {
    const float k = canvasUnitsPerWorldUnit();
    return position() + Vec2{(canvas.x - kCanvasWidth / 2) / k, (kCanvasHeight / 2 - canvas.y) / k};
}

Vec2 Camera::screenToWorld(Vec2 screen, int windowWidth, int windowHeight) const {
    return canvasToWorld(
        render::CanvasMapping::letterbox(windowWidth, windowHeight).toCanvas(screen));
}

Vec2 Camera::worldToScreen(Vec2 world, int windowWidth, int windowHeight) const {
    return render::CanvasMapping::letterbox(windowWidth, windowHeight)
        .toOutput(worldToCanvas(world));
}

} // namespace engine::world
