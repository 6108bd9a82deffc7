/*
 * Scrolls by shifting the content object and keeps no scroll offset of its own: positions are
 * measured each time from the viewport and content rectangles on the canvas. Dragging, the wheel,
 * reveal and coasting go through scrollBy, which moves and then clamps. A drag also builds up a
 * velocity, which update spends after endDrag. Measurements are in canvas rects with y down and
 * moves are y up, hence the sign changes.
 */
#include "engine/ui/ScrollRect.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/Placement.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// How far along one axis the content must move (in the rect's own direction) to be in bounds.
float axisCorrection(float viewStart, float viewLength, float start, float length) {
    // Content that fits is pinned to the start. For a view from 0 to 100 and content 300 long, a
    // start of 20 gives -20, a start of -250 leaves the end at 50 and gives 50, and a start of
    // -100 gives 0.
    if (length <= viewLength || start > viewStart) {
        return viewStart - start;
    }
    const float viewEnd = viewStart + viewLength;
    const float end = start + length;
    return end < viewEnd ? viewEnd - end : 0.0f;
}

float safeDivide(float value, float by) {
    return std::abs(by) > 1e-6f ? value / by : 0.0f;
}

} // namespace

GameObject& ScrollRect::viewportObject() const {
    return viewport ? *viewport : gameObject();
}

std::optional<ScrollRect::Bounds> ScrollRect::bounds() const {
    if (!content) {
        return std::nullopt;
    }
    auto view = placementOf(viewportObject());
    auto inner = placementOf(*content);
    // Either object may be off any canvas, and then there is nothing to measure.
    if (!view || !inner) {
        return std::nullopt;
    }
    return Bounds{view->canvasRect(), inner->canvasRect()};
}

void ScrollRect::moveContent(Vec2 delta) {
    GameObject* parent = content ? content->parent() : nullptr;
    auto frame = parent ? placementOf(*parent) : std::nullopt;
    if (!frame) {
        return;
    }
    // The position is in the parent's units: at a parent scale of 0.5, 30 canvas units become 60.
    // An axis scaled to nothing does not move.
    const Vec2 local{safeDivide(delta.x, frame->scale.x), safeDivide(delta.y, frame->scale.y)};
    // Checked first, since asking for rect() would give the content a rect transform.
    if (content->hasRect()) {
        content->rect().anchoredPosition += local;
    } else {
        content->transform().localPosition += Vec3(local);
    }
}

Vec2 ScrollRect::correction() const {
    auto b = bounds();
    if (!b) {
        return {};
    }
    Vec2 fix;
    if (horizontal) {
        fix.x = axisCorrection(b->viewport.x, b->viewport.w, b->content.x, b->content.w);
    }
    if (vertical) {
        // Canvas rects run y down; the content moves in y up.
        fix.y = -axisCorrection(b->viewport.y, b->viewport.h, b->content.y, b->content.h);
    }
    return fix;
}

void ScrollRect::clampContent() {
    const Vec2 fix = correction();
    // Reaching an edge stops the coasting on that axis only; the other keeps its speed.
    if (fix.x != 0) {
        velocity_.x = 0;
    }
    if (fix.y != 0) {
        velocity_.y = 0;
    }
    moveContent(fix);
}

void ScrollRect::scrollBy(Vec2 delta) {
    moveContent({horizontal ? delta.x : 0.0f, vertical ? delta.y : 0.0f});
    clampContent();
}

void ScrollRect::reveal(const GameObject& object) {
    auto b = bounds();
    auto target = placementOf(object);
    if (!b || !target || !vertical) {
        return;
    }
    // Canvas rects run y down; moving the content up (y up) shows what is below.
    const render::RectF r = target->canvasRect();
    const float below = (r.y + r.h) - (b->viewport.y + b->viewport.h);
    const float above = b->viewport.y - r.y;
    // For an object taller than the viewport, above may be negative, and the same move then brings
    // its top up to the viewport's top.
    if (above > 0 || r.h > b->viewport.h) {
        scrollBy({0, -above});
    } else if (below > 0) {
        scrollBy({0, below});
    }
    stopMovement();
}

float ScrollRect::verticalNormalizedPosition() const {
    auto b = bounds();
    // Also keeps the division below from meeting a zero or negative scroll range.
    if (!b || b->content.h <= b->viewport.h) {
        return 1;
    }
    const float aboveTop = b->viewport.y - b->content.y;
    return std::clamp(1 - aboveTop / (b->content.h - b->viewport.h), 0.0f, 1.0f);
}

void ScrollRect::setVerticalNormalizedPosition(float position) {
    auto b = bounds();
    if (!b || b->content.h <= b->viewport.h) {
        return;
    }
    const float aboveTop = b->viewport.y - b->content.y;
    const float wanted = (1 - std::clamp(position, 0.0f, 1.0f)) * (b->content.h - b->viewport.h);
    // Needs no clamp, as the wanted offset lies within the scroll range. With content 1500 and
    // viewport 500 high, position 0.25 wants 750 hidden above; if 200 are hidden now, the content
    // moves up 550.
    moveContent({0, wanted - aboveTop});
    stopMovement();
}

float ScrollRect::horizontalNormalizedPosition() const {
    auto b = bounds();
    if (!b || b->content.w <= b->viewport.w) {
        return 0;
    }
    const float beyondLeft = b->viewport.x - b->content.x;
    return std::clamp(beyondLeft / (b->content.w - b->viewport.w), 0.0f, 1.0f);
}

void ScrollRect::setHorizontalNormalizedPosition(float position) {
    auto b = bounds();
    if (!b || b->content.w <= b->viewport.w) {
        return;
    }
    const float beyondLeft = b->viewport.x - b->content.x;
    const float wanted = std::clamp(position, 0.0f, 1.0f) * (b->content.w - b->viewport.w);
    // Showing more of the right side means moving the content left, so the difference is reversed
    // here.
    moveContent({beyondLeft - wanted, 0});
    stopMovement();
}

void ScrollRect::beginDrag() {
    dragging_ = true;
    stopMovement();
}

void ScrollRect::drag(Vec2 pointerDelta, float dt) {
    // The pointer's y runs down and the content's up, so the sign flips to keep the content under
    // the pointer.
    const Vec2 delta{horizontal ? pointerDelta.x : 0.0f, vertical ? -pointerDelta.y : 0.0f};
    scrollBy(delta);
    if (dt > 0) {
        // Smoothed, so one uneven frame does not decide the throw.
        velocity_ = Vec2::lerp(velocity_, delta / dt, std::min(1.0f, dt * 10));
    }
}

void ScrollRect::endDrag() {
    dragging_ = false;
    if (!inertia) {
        stopMovement();
    }
}

void ScrollRect::update() {
    if (dragging_ || !inertia) {
        return;
    }
    // The decay alone would never quite reach zero, so coasting ends below one unit per second.
    if (velocity_.length() < 1) {
        velocity_ = {};
        return;
    }
    const float dt = static_cast<float>(engine().time().unscaledDeltaTime);
    scrollBy(velocity_ * dt);
    // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.135, two
    // half-second steps keep about 0.367 each, together the same 0.135 as one full second.
    velocity_ = velocity_ * std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
}

void ScrollRect::onDisable() {
    // Otherwise a drag cut short by disabling would keep update from coasting later.
    dragging_ = false;
    stopMovement();
}

} // namespace engine::ui
