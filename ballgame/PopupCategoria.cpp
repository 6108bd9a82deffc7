/*
 * Handles the press of a category button by the state held in the CategoriaEstado on the same
 * object. start must have run first, since it settles the canvas and the two templates OpenPopup
 * uses.
 */
#include "ballgame/PopupCategoria.hpp"

#include "ballgame/CategoriaEstado.hpp"
#include "engine/Engine.hpp"
#include "shell/PopupCopy.hpp"
#include "shell/SceneCanvas.hpp"
#include "shell/SceneTransition.hpp"

namespace ballgame {

void PopupCategoria::declareOperations(engine::OperationTable& table) {
    table.add("OpenPopup", &PopupCategoria::OpenPopup);
}

void PopupCategoria::start() {
    if (!m_canvas) {
        m_canvas = shell::findSceneCanvas(engine());
    }
    // A set popupPrefab replaces its prefabInitial; a null one leaves prefabInitial as it was.
    if (popupPrefab1) {
        prefabInitial1 = popupPrefab1;
    }
    if (popupPrefab2) {
        prefabInitial2 = popupPrefab2;
    }
}

void PopupCategoria::open(const engine::Ref<engine::GameObject>& popupTemplate) {
    // A missing template is only logged, and lastPopup_ keeps pointing to the previous copy.
    if (!popupTemplate) {
        engine().log().warning("PopupCategoria on " + gameObject().name() +
                               ": no popup template to open");
        return;
    }
    lastPopup_ = shell::openPopupCopy(engine(), *popupTemplate, m_canvas.get(),
                                      "PopupCategoria on " + gameObject().name());
}

void PopupCategoria::OpenPopup() {
    engine().log().info("ABRIENDO desbloquea");
    auto* estado = getComponent<CategoriaEstado>();
    // Without a CategoriaEstado the category counts as locked. A state other than 0 or 1 opens
    // nothing.
    const std::int32_t state = estado ? estado->estadoCategoria : 0;
    if (state == 0) {
        indice = 0;
        open(prefabInitial1);
        engine().log().info("ABRIENDO desbloquea");
    } else if (state == 1) {
        // This path never falls back to the popup: without a SceneTransition the press has no
        // effect.
        if (AbreEscenaAlDesbloquear) {
            if (auto* transition = getComponent<shell::SceneTransition>()) {
                transition->PerformTransition();
            }
            return;
        }
        indice = 1;
        open(prefabInitial2);
    }
}

} // namespace ballgame
