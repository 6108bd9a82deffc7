/*
 * Finds the scene's canvas by name and gives the size that overlays take from it.
 */
#include "shell/SceneCanvas.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/Placement.hpp"

namespace shell {

engine::GameObject* findSceneCanvas(engine::Engine& engine) {
    return engine.find("Canvas");
}

engine::Vec2 fullCanvasSize() {
    return {engine::ui::kCanvasWidth, engine::ui::kCanvasHeight};
}

engine::Vec2 canvasSize(const engine::GameObject& canvasObject) {
    // An object without a rectangle also gets the full size, so rect() is read only when there is
    // one.
    if (canvasObject.getComponent<engine::ui::Canvas>() || !canvasObject.hasRect()) {
        return fullCanvasSize();
    }
    return canvasObject.rect().sizeDelta;
}

} // namespace shell
