/*
 * Turns a template into a live popup: copy, activate, scale to zero, attach to the canvas, then
 * open. Open comes last because Popup places its background by the popup's sibling index, which
 * must already be the one under the canvas.
 */
#include "shell/PopupCopy.hpp"

#include "engine/Engine.hpp"
#include "shell/Popup.hpp"
#include "shell/SceneCanvas.hpp"

#include <string>

namespace shell {

engine::GameObject& openPopupCopy(engine::Engine& engine, const engine::GameObject& popupTemplate,
                                  engine::GameObject* canvas, std::string_view opener) {
    engine::GameObject& copy = engine.instantiate(popupTemplate);
    copy.setActive(true);
    Popup* popup = copy.getComponent<Popup>();
    if (popup) {
        // The popup's "Open" animation brings it up to full size.
        copy.transform().localScale = engine::Vec3{0, 0, 0};
    } else {
        // Such a copy keeps its scale, since no opening animation would bring it back from zero.
        engine.log().warning(std::string(opener) + ": " + copy.name() +
                             " has no Popup; opened without animation or background");
    }
    if (!canvas) {
        canvas = findSceneCanvas(engine);
    }
    if (canvas) {
        copy.setParent(canvas);
    } else {
        // The copy is still opened and returned, just without a parent.
        engine.log().warning(std::string(opener) +
                             ": no canvas for the popup (no object named \"Canvas\")");
    }
    if (popup) {
        popup->Open();
    }
    return copy;
}

} // namespace shell
