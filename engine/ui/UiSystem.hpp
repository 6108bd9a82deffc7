#pragma once

#include "engine/Engine.hpp"
#include "engine/input/KeyboardHandler.hpp"
#include "engine/input/PointerHandler.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/PointerDispatcher.hpp"
#include "engine/ui/Readability.hpp"
#include "engine/ui/TextFocus.hpp"
#include "engine/ui/TextReflow.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine::ui {

// The canvas as a whole, a service: lays it out, routes the pointer to it and turns it into draw
// commands. The render stage calls layout(), then engine.runGui(), then collect().
class TextScaleLayout;

class UiSystem : public input::PointerHandler, public input::KeyboardHandler {
public:
    explicit UiSystem(Engine& engine) : engine_(engine), textFocus_(engine) {}

    // Screens that follow the text scale are arranged for it, grid groups place their children,
    // text flows make room for larger text, then scroll views pull their content within bounds.
    // Which grids and scroll views there are is found by walking the canvas only after the
    // scene's structure changed; otherwise the ones found last time are laid out again.
    void layout();
    // Presses, clicks, scroll drags and the wheel, against the layout as it is now.
    void processPointer(const input::Input& input) override;
    // The focused text field's typing, and the back key while one has the focus.
    void processKeys(input::Input& input) override { textFocus_.processKeys(input); }
    TextFocus& textFocus() { return textFocus_; }
    // One command per visible graphic, in draw order, on layer kCanvas + sortingOrder.
    void collect(render::DrawList& list);
    // Only `subtree` and what lies under it, as the full canvas would draw it: a picture of one
    // object without whatever else is drawn over it.
    void collect(render::DrawList& list, const GameObject& subtree);
    // As collect(list), also naming the object each command was drawn for, one per command.
    void collect(render::DrawList& list, std::vector<const GameObject*>& owners);

    // The object of the topmost graphic that takes hits at this point (canvas units, y down):
    // later siblings over earlier, children over parents, higher sorting orders over lower.
    // Inactive objects, disabled graphics, raycastTarget off, canvas groups that are not
    // interactable or do not block raycasts, and points outside masks do not count.
    GameObject* hitTest(Vec2 canvasPoint);
    // Where the object is drawn (canvas units, y down); nothing when inactive or on no canvas.
    std::optional<render::RectF> screenRect(const GameObject& object);

    // Larger text and high contrast for everything collected from now on.
    void setReadability(const Readability& readability);
    // Arranged for the text scale at the start of each layout while it is active and enabled.
    void follow(TextScaleLayout& layout);
    const Readability& readability() const { return readability_; }

private:
    struct GridAt {
        Ref<GameObject> object;
        Ref<GridLayoutGroup> grid;
    };
    void collectWithin(render::DrawList& list, const GameObject* subtree,
                       std::vector<const GameObject*>* owners);
    GameObject* hitTestLaidOut(Vec2 canvasPoint) const;
    // Walks the canvas, laying the grids out on the way, and keeps what it found.
    void findLayoutParts();

    Engine& engine_;
    PointerDispatcher dispatcher_;
    TextFocus textFocus_;
    std::vector<GridAt> grids_;
    std::vector<Ref<ScrollRect>> scrolls_;
    std::vector<Ref<TextScaleLayout>> textScaleLayouts_;
    std::vector<Ref<GameObject>> flows_;
    TextReflow reflow_;
    std::optional<std::uint64_t> partsFoundAt_;
    Readability readability_;
};

} // namespace engine::ui
