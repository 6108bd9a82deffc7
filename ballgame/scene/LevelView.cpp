#include "ballgame/scene/LevelView.hpp"

#include "ballgame/scene/BallStyle.hpp"

#include <algorithm>

namespace ballgame {
namespace {

// The question card's bottom in the plain layout, and the floor, in canvas units.
constexpr float kCardBottom = 406;
constexpr float kFloorOnCanvas = 960 - style::kFloor * style::kCanvasPerWorld;

} // namespace

LevelView::LevelView(float barGrowth) : barGrowth_(std::max(barGrowth, 0.0f)) {
    const float span = kFloorOnCanvas - kCardBottom;
    const float zoom = (span - std::min(barGrowth_, span / 2)) / span;
    orthographicSize_ = style::kCameraSize / zoom;
    // The floor stays where it shows in the plain layout.
    cameraY_ = style::kFloor - style::kFloor / zoom;
}

float LevelView::canvasPerWorld() const {
    return 1920.0f / (2 * orthographicSize_);
}

engine::Vec3 LevelView::worldAt(float canvasX, float canvasY, float z) const {
    const float k = canvasPerWorld();
    return {(canvasX - 540) / k, cameraY_ + (960 - canvasY) / k, z};
}

float LevelView::canvasY(float worldY) const {
    return 960 - (worldY - cameraY_) * canvasPerWorld();
}

} // namespace ballgame
