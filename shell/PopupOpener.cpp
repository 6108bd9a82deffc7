/*
 * OpenPopup picks a template, finds the canvas and leaves the copying to openPopupCopy, keeping
 * the result for lastPopup. With seAbreAlInicio set, start schedules that same call. m_canvas
 * serves as a cache, filled by start or by an earlier OpenPopup.
 */
#include "shell/PopupOpener.hpp"

#include "engine/Engine.hpp"
#include "shell/PopupCopy.hpp"
#include "shell/SceneCanvas.hpp"

namespace shell {

namespace {

engine::ui::Canvas* sceneCanvas(engine::Engine& engine) {
    engine::GameObject* object = findSceneCanvas(engine);
    return object ? object->getComponent<engine::ui::Canvas>() : nullptr;
}

} // namespace

void PopupOpener::declareOperations(engine::OperationTable& table) {
    table.add("OpenPopup", &PopupOpener::OpenPopup);
}

void PopupOpener::start() {
    if (!m_canvas) {
        m_canvas = sceneCanvas(engine());
    }
    if (seAbreAlInicio) {
        invoke("OpenPopup", popupInicioTiempoAparece);
    }
}

// Overwrites popupPrefab, so an indice of 1 followed by 0 opens the winning template again.
void PopupOpener::selectTemplate() {
    if (indice == 1) {
        popupPrefab = popupPrefabWin;
    } else if (indice == 2) {
        popupPrefab = popupLose;
    }
}

engine::ui::Canvas* PopupOpener::resolveCanvas() {
    // An opener asked to open before its first frame has not looked for the canvas yet.
    if (!m_canvas) {
        m_canvas = sceneCanvas(engine());
    }
    return m_canvas.get();
}

void PopupOpener::OpenPopup() {
    selectTemplate();
    if (!popupPrefab) {
        engine().log().warning("PopupOpener on " + gameObject().name() +
                               ": no popup template to open");
        return;
    }
    engine::ui::Canvas* canvas = resolveCanvas();
    // With a null canvas openPopupCopy does its own search. Earlier copies stay open; only the
    // reference moves on.
    lastPopup_ = openPopupCopy(engine(), *popupPrefab, canvas ? &canvas->gameObject() : nullptr,
                               "PopupOpener on " + gameObject().name());
}

} // namespace shell
