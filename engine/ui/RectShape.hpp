#pragma once

#include "engine/Engine.hpp"
#include "engine/Transform.hpp"
#include "engine/math/Color.hpp"

#include <string>

namespace engine::ui {

// Distances in from the parent's edges, canvas units.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// Chained edits of an object's rect transform (giving it one), for scene builders. Rect
// transforms are y up: anchors (0,0) are the parent's bottom-left corner, (1,1) its top right.
//   shape(title).at({0.5f, 1}, {0, -80}, {900, 140});     // top centre, 80 below the top edge
//   shape(panel).stretch({40, 200, 40, 200});             // fills the parent but for margins
class RectShape {
public:
    explicit RectShape(GameObject& object) : rect_(object.rect()) {}

    RectShape& anchors(Vec2 min, Vec2 max);
    RectShape& anchor(Vec2 point) { return anchors(point, point); }
    RectShape& pivot(Vec2 point);
    RectShape& size(Vec2 sizeDelta);
    RectShape& size(float w, float h) { return size(Vec2{w, h}); }
    RectShape& position(Vec2 anchoredPosition);
    RectShape& position(float x, float y) { return position(Vec2{x, y}); }
    // Anchors and pivot both at `point` of the parent, the pivot `offset` from there.
    RectShape& at(Vec2 point, Vec2 offset, Vec2 size);
    // Anchored to the parent's edges, kept `insets` in from them.
    RectShape& stretch(Insets insets = {});
    // Full width, `height` tall, its top `fromTop` below the parent's top edge.
    RectShape& topBand(float height, float fromTop = 0);
    // Full width, `height` tall, its bottom `fromBottom` above the parent's bottom edge.
    RectShape& bottomBand(float height, float fromBottom = 0);

    RectTransform& rect() { return rect_; }

private:
    RectTransform& rect_;
};

inline RectShape shape(GameObject& object) {
    return RectShape(object);
}
inline void setAnchors(GameObject& object, Vec2 min, Vec2 max) {
    shape(object).anchors(min, max);
}
inline void stretch(GameObject& object, Insets insets = {}) {
    shape(object).stretch(insets);
}

// A root object with a Canvas: the whole 1080 x 1920 canvas.
GameObject& createCanvas(Engine& engine, std::string name, int sortingOrder = 0);
// An object with a rect transform (100 x 100 at the parent's centre) under `parent`.
GameObject& createUiObject(Engine& engine, std::string name, GameObject& parent);
// A UI object showing `sprite` tinted, its aspect kept, letting touches through to what is under.
GameObject& createPicture(Engine& engine, std::string name, GameObject& parent,
                          const std::string& sprite, Color tint = Color::white());

} // namespace engine::ui
