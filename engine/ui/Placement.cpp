/*
 * Works out canvas rectangles afresh from the object tree, storing nothing. placementOf finds the
 * outermost enabled canvas, then applies placeChild at each level from there down, each result
 * being the parent of the next. The canvas object's own rect transform is not consulted, as the
 * walk starts from the fixed canvas size.
 */
#include "engine/ui/Placement.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::ui {

namespace {

RectTransform fillParent() {
    RectTransform r;
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 0.5f};
    r.sizeDelta = {0, 0};
    return r;
}

Vec2 ownScale(const GameObject& object) {
    Vec2 s = object.transform().localScale.xy();
    // A button's feedback scale is part of its placement, so its children and its hit area follow
    // it.
    if (const Button* button = object.getComponent<Button>(); button && button->enabled()) {
        s = s * button->feedbackScale();
    }
    return s;
}

} // namespace

render::RectF Placement::canvasRect() const {
    const Vec2 s = size();
    // A negative scale puts min on the far side, so the lower corner is picked again and the
    // lengths are made positive.
    const float left = std::min(min.x, min.x + s.x);
    const float bottom = std::min(min.y, min.y + s.y);
    const float w = std::abs(s.x);
    const float h = std::abs(s.y);
    return {left, kCanvasHeight - (bottom + h), w, h};
}

Placement Placement::canvasRoot() {
    Placement p;
    p.localSize = {kCanvasWidth, kCanvasHeight};
    return p;
}

Placement placeChild(const Placement& parent, const GameObject& child) {
    const RectTransform r = child.hasRect() ? child.rect() : fillParent();
    const Vec2 span = Vec2::scale(r.anchorMax - r.anchorMin, parent.localSize);
    const Vec2 anchorLow = Vec2::scale(r.anchorMin, parent.localSize);
    Vec2 size = span + r.sizeDelta + r.reflowSize;
    // Insets larger than the parent would give a negative size; it collapses to zero instead.
    size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
    const Vec2 pivotAt = anchorLow + Vec2::scale(span, r.pivot) + r.anchoredPosition +
                         r.reflowOffset + child.transform().localPosition.xy();
    const Vec2 scale = ownScale(child);
    // The pivot's distance is scaled too, which keeps the pivot still. For a 900 x 140 child of
    // the canvas with anchors and pivot at (0.5, 1) and position (0, -80), the pivot is at (540,
    // 1840) and the corner at (90, 1700).
    const Vec2 localMin = pivotAt - Vec2::scale(scale, Vec2::scale(r.pivot, size));

    Placement p;
    p.min = parent.min + Vec2::scale(parent.scale, localMin);
    p.localSize = size;
    p.scale = Vec2::scale(parent.scale, scale);
    p.rotation = parent.rotation + child.transform().localRotation;
    return p;
}

const GameObject* rootCanvasOf(const GameObject& object) {
    const GameObject* found = nullptr;
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (const Canvas* canvas = o->getComponent<Canvas>(); canvas && canvas->enabled()) {
            // No early return: a canvas nested in another must yield to the outer one.
            found = o;
        }
    }
    return found;
}

std::optional<Placement> placementOf(const GameObject& object) {
    const GameObject* canvas = rootCanvasOf(object);
    if (!canvas) {
        return std::nullopt;
    }
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &object; o != canvas; o = o->parent()) {
        chain.push_back(o);
    }
    Placement p = Placement::canvasRoot();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        p = placeChild(p, **it);
    }
    return p;
}

} // namespace engine::ui
