/*
 * Waits tiempoCierra, then either opens a popup through the PopupOpener on the same object or
 * closes the live copy of popupCierra. The flag seCierraSolo decides which in start, and both
 * delayed steps are invoked by the names registered in declareOperations.
 */
#include "shell/CierraAbrePopup.hpp"

#include "engine/Engine.hpp"
#include "shell/Popup.hpp"
#include "shell/PopupOpener.hpp"

namespace shell {

void CierraAbrePopup::declareOperations(engine::OperationTable& table) {
    table.add("AccionCierraAbre", &CierraAbrePopup::AccionCierraAbre);
    table.add("AccionAbreNuevoPopup", &CierraAbrePopup::AccionAbreNuevoPopup);
    table.add("CerrandoP", &CierraAbrePopup::CerrandoP);
}

void CierraAbrePopup::start() {
    if (seCierraSolo) {
        AccionCierraAbre();
    } else {
        invoke("AccionAbreNuevoPopup", tiempoCierra);
    }
}

// Only schedules the closing, so a direct call waits tiempoCierra too.
void CierraAbrePopup::AccionCierraAbre() {
    invoke("CerrandoP", tiempoCierra);
}

void CierraAbrePopup::AccionAbreNuevoPopup() {
    if (auto* opener = getComponent<PopupOpener>()) {
        opener->OpenPopup();
    } else {
        engine().log().warning("CierraAbrePopup on " + gameObject().name() +
                               ": no PopupOpener to open");
    }
}

// popupCierra is the template, so the live copy is found by name: for a template named "Aviso" it
// looks for "Aviso(Clone)".
void CierraAbrePopup::CerrandoP() {
    if (!popupCierra) {
        engine().log().warning("CierraAbrePopup on " + gameObject().name() +
                               ": no popup to close (popupCierra)");
        return;
    }
    // Closed already by the player: nothing left to do.
    engine::GameObject* live = engine().find(popupCierra->name() + "(Clone)");
    if (!live || live->destroyPending()) {
        return;
    }
    if (auto* popup = live->getComponent<Popup>()) {
        popup->Close();
    } else {
        engine().log().warning("CierraAbrePopup on " + gameObject().name() + ": " + live->name() +
                               " has no Popup; hidden instead of closed");
        // Hiding leaves the copy in the scene, unlike Close.
        live->setActive(false);
    }
}

} // namespace shell
