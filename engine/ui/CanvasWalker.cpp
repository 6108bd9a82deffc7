/*
 * Finds the outermost active canvases, orders them and walks each tree depth-first, handing the
 * visitor one UiNode per active object. Placement, layer, alpha, clip and raycastability flow
 * downwards: each node combines what it inherits with its own components and passes the result to
 * its children. One list of scroll viewports is shared by the whole walk and grows and shrinks
 * with the recursion.
 */
#include "engine/ui/CanvasWalker.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/ScrollRect.hpp"

#include <algorithm>

namespace engine::ui {

namespace {

const Canvas* enabledCanvas(const GameObject& object) {
    const Canvas* c = object.getComponent<Canvas>();
    return c && c->enabled() ? c : nullptr;
}

void findCanvases(GameObject& object, std::vector<GameObject*>& found) {
    if (!object.activeSelf()) {
        return;
    }
    if (enabledCanvas(object)) {
        found.push_back(&object);
        // The search stops here, so a canvas nested in this one is not listed as a root of its own
        // and gets visited once, as part of this tree.
        return;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        findCanvases(object.child(i), found);
    }
}

// What the walk needs of an object's enabled components, found in one pass over them.
struct Parts {
    float alpha = 1;
    bool raycastable = true;
    const Mask* mask = nullptr;
    GridLayoutGroup* grid = nullptr;
    ScrollRect* scroll = nullptr;
    Graphic* graphic = nullptr;
};

Parts partsOf(const GameObject& object) {
    Parts parts;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component& c = object.component(i);
        if (!c.enabled()) {
            continue;
        }
        if (auto* graphic = componentAs<Graphic>(&c)) {
            // The first enabled graphic is kept; for masks, grids and scroll rects below, the last
            // enabled one wins. Several groups on one object multiply, so two alphas of 0.5 give
            // 0.25.
            parts.graphic = parts.graphic ? parts.graphic : graphic;
        } else if (auto* group = componentAs<CanvasGroup>(&c)) {
            parts.alpha *= group->alpha;
            parts.raycastable = parts.raycastable && group->interactable && group->blocksRaycasts;
        } else if (auto* mask = componentAs<Mask>(&c)) {
            parts.mask = mask;
        } else if (auto* grid = componentAs<GridLayoutGroup>(&c)) {
            parts.grid = grid;
        } else if (auto* scroll = componentAs<ScrollRect>(&c)) {
            parts.scroll = scroll;
        }
    }
    return parts;
}

render::RectF intersect(const render::RectF& a, const render::RectF& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.w, b.x + b.w);
    const float bottom = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that don't overlap would give a negative size: spans 0 to 100 and 150 to 200 give
    // left 150 and right 100, clamped to width 0.
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

bool isViewport(const GameObject& object, const std::vector<const GameObject*>& viewports) {
    return std::find(viewports.begin(), viewports.end(), &object) != viewports.end();
}

} // namespace

std::vector<GameObject*> CanvasWalker::canvases() const {
    std::vector<GameObject*> found;
    for (std::size_t i = 0; i < engine_.rootCount(); ++i) {
        findCanvases(engine_.root(i), found);
    }
    // Stable, so canvases with equal sortingOrder keep the hierarchy order they were found in.
    std::stable_sort(found.begin(), found.end(), [](GameObject* a, GameObject* b) {
        return enabledCanvas(*a)->sortingOrder < enabledCanvas(*b)->sortingOrder;
    });
    return found;
}

void CanvasWalker::walk(const Visit& visit, const Options& options) const {
    std::vector<const GameObject*> viewports;
    for (GameObject* canvas : canvases()) {
        const Inherited top{nullptr, render::layers::kCanvas + enabledCanvas(*canvas)->sortingOrder,
                            1, std::nullopt, true};
        visitNode(*canvas, top, visit, options, viewports);
    }
}

void CanvasWalker::visitNode(GameObject& object, const Inherited& from, const Visit& visit,
                             const Options& options,
                             std::vector<const GameObject*>& viewports) const {
    const Parts parts = partsOf(object);
    if (options.applyLayoutGroups && parts.grid) {
        // Must run before the placement below, since a grid that fits its height changes this
        // object's own rect as well as its children's. A canvas has no parent and uses the full
        // canvas height.
        parts.grid->apply(object, from.parent ? from.parent->localSize.y : kCanvasHeight);
    }
    UiNode node{object,
                from.parent ? placeChild(*from.parent, object) : Placement::canvasRoot(),
                from.layer,
                from.alpha * parts.alpha,
                from.clip,
                from.raycastable && parts.raycastable,
                !parts.mask || parts.mask->showMaskGraphic,
                parts.graphic,
                parts.scroll,
                parts.grid};
    visit(node);

    const std::size_t viewportsBefore = viewports.size();
    if (parts.scroll) {
        // Pushed before the isViewport test, so a scroll rect whose viewport is its own object
        // clips its children too.
        viewports.push_back(&parts.scroll->viewportObject());
    }
    // Points at the placement inside the local node, which stays alive until the child loop is
    // done.
    Inherited below{&node.placement, node.layer, node.alpha, node.clip, node.raycastable};
    if (parts.mask || isViewport(object, viewports)) {
        const render::RectF own = node.placement.canvasRect();
        // Clips only ever narrow on the way down. The node itself was visited with the inherited
        // clip, so a mask doesn't cut its own graphic.
        below.clip = node.clip ? intersect(*node.clip, own) : own;
    }
    const bool focusHidden = options.focus && below.clip && !below.clip->contains(*options.focus);
    for (std::size_t i = 0; i < object.childCount() && !focusHidden; ++i) {
        GameObject& child = object.child(i);
        if (child.activeSelf()) {
            visitNode(child, below, visit, options, viewports);
        }
    }
    // Drops this subtree's viewport again, leaving the list as the siblings expect it.
    viewports.resize(viewportsBefore);
}

} // namespace engine::ui
