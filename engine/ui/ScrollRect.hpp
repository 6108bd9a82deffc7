#pragma once

#include "engine/Component.hpp"
#include "engine/math/Vec2.hpp"
#include "engine/render/DrawList.hpp"

#include <optional>

namespace engine::ui {

// A viewport that shows part of a larger content object, moved by dragging and by the wheel and
// always kept within the content's bounds (content smaller than the viewport sits at its top
// left). The content's position is its anchoredPosition (localPosition when it has no rect
// transform); y up, so moving the content up reveals what is below. The viewport clips.
// Give the content its full size (a GridLayoutGroup with fitHeight does it for a grid).
class ScrollRect : public ComponentOf<ScrollRect> {
public:
    Ref<GameObject> content;
    Ref<GameObject> viewport; // null: the scroll rect's own object
    bool horizontal = false;
    bool vertical = true;
    // Canvas units the pointer has to travel before a press becomes a drag (and stops a click).
    float dragThreshold = 20;
    // Canvas units per wheel notch.
    float wheelStep = 90;
    bool inertia = true;
    // Share of the speed left after one second of coasting.
    float decelerationRate = 0.135f;

    GameObject& viewportObject() const;

    // 1: the top of the content shows, 0: its bottom. 1 when the content fits.
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float position);
    // 0: the left edge shows, 1: the right one.
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float position);

    // Moves the content by `delta` canvas units (y up) along the enabled axes, then clamps it.
    void scrollBy(Vec2 delta);
    // Scrolls vertically by the least that shows all of `object` (a part of the content), or its
    // top when it is taller than the viewport.
    void reveal(const GameObject& object);
    // Brings the content back within bounds; the UI calls it in every layout.
    void clampContent();
    void stopMovement() { velocity_ = {}; }
    Vec2 velocity() const { return velocity_; }

    // Driven by the UI system. `pointerDelta` is y down, as the pointer moves.
    void beginDrag();
    void drag(Vec2 pointerDelta, float dt);
    void endDrag();
    bool dragging() const { return dragging_; }

    void update() override;
    void onDisable() override;

private:
    struct Bounds {
        render::RectF viewport;
        render::RectF content;
    };
    std::optional<Bounds> bounds() const;
    // Moves the content without clamping; `delta` in canvas units, y up.
    void moveContent(Vec2 delta);
    // The move (canvas units, y up) that brings the content within bounds.
    Vec2 correction() const;

    Vec2 velocity_;
    bool dragging_ = false;
};

} // namespace engine::ui
