#pragma once

#include "engine/Engine.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/ui/Placement.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace engine::ui {

class Graphic;
class GridLayoutGroup;
class ScrollRect;

// One active canvas object as the walk meets it, with what it inherits from above.
struct UiNode {
    GameObject& object;
    Placement placement;
    int layer = render::layers::kCanvas; // kCanvas + the canvas's sortingOrder
    float alpha = 1;                     // canvas group alphas, its own included
    std::optional<render::RectF> clip;   // masks above it (its own clips only its children)
    bool raycastable = true;             // no canvas group on the way turns hits off
    bool drawsGraphic = true;            // false on a Mask that hides its own graphic
    Graphic* graphic = nullptr;          // its first enabled graphic: one per object
    ScrollRect* scroll = nullptr;        // its enabled scroll rect
    GridLayoutGroup* grid = nullptr;     // its enabled grid
};

// Visits every active object of every active canvas in draw order: canvases by sortingOrder,
// then hierarchy order; inside one, depth-first, parents before children, earlier siblings first.
// What is visited later lies on top.
class CanvasWalker {
public:
    using Visit = std::function<void(const UiNode&)>;
    struct Options {
        // Each grid places its children before they are visited.
        bool applyLayoutGroups = false;
        // Skips what a mask keeps away from this point (for hit tests).
        std::optional<Vec2> focus;
    };

    explicit CanvasWalker(Engine& engine) : engine_(engine) {}

    void walk(const Visit& visit, const Options& options) const;
    void walk(const Visit& visit) const { walk(visit, Options{}); }
    std::vector<GameObject*> canvases() const;

private:
    struct Inherited {
        const Placement* parent; // null for a canvas
        int layer;
        float alpha;
        std::optional<render::RectF> clip;
        bool raycastable;
    };
    void visitNode(GameObject& object, const Inherited& from, const Visit& visit,
                   const Options& options, std::vector<const GameObject*>& viewports) const;

    Engine& engine_;
};

} // namespace engine::ui
