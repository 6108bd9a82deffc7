#pragma once

#include "engine/GameObject.hpp"
#include "engine/math/Vec2.hpp"
#include "engine/render/DrawList.hpp"

#include <optional>

namespace engine::ui {

constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;

// Where a canvas object's rectangle lies in canvas space (y up, origin bottom left), the space its
// children are laid out in. Rotation does not move rectangles; it only turns what is drawn.
struct Placement {
    Vec2 min;           // bottom-left corner, canvas units
    Vec2 localSize;     // the rectangle in the object's own units, before scaling
    Vec2 scale{1, 1};   // canvas units per own unit (every scale above included)
    float rotation = 0; // degrees counter-clockwise, summed over the ancestors

    Vec2 size() const { return Vec2::scale(localSize, scale); }
    // The same rectangle in y-down canvas units, as draw commands and pointer positions use.
    render::RectF canvasRect() const;

    static Placement canvasRoot();
};

// The child's placement inside its parent's: anchors span the parent's rectangle, the size is
// that span plus sizeDelta, the pivot sits at anchoredPosition (plus localPosition, which tweens
// move) from its reference point, and localScale scales about the pivot. An object without a rect
// transform fills its parent, offset by localPosition and scaled about the centre.
Placement placeChild(const Placement& parent, const GameObject& child);

// Walks up to the outermost Canvas; nothing when the object is not on a canvas.
std::optional<Placement> placementOf(const GameObject& object);

// The outermost ancestor-or-self carrying an enabled Canvas.
const GameObject* rootCanvasOf(const GameObject& object);

} // namespace engine::ui
