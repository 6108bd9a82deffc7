/*
 * Performs the popup swap in the first update after the object is enabled, with estadoRecompensa
 * marking it as done.
 */
#include "services/ActivaRecompensa.hpp"

#include "engine/Engine.hpp"
#include "services/PopupAbrible.hpp"
#include "services/PopupCerrable.hpp"

namespace services {

void ActivaRecompensa::declareOperations(engine::OperationTable& table) {
    table.add("ActivandoActivador", &ActivaRecompensa::ActivandoActivador);
}

void ActivaRecompensa::update() {
    if (!estadoRecompensa) {
        ActivandoActivador();
    }
}

void ActivaRecompensa::onDisable() {
    estadoRecompensa = false;
}

// The popups are the shell's; they are reached through their interfaces here.
void ActivaRecompensa::ActivandoActivador() {
    estadoRecompensa = true;
    // The live popup is found by name: a template called "Shop" is searched for as "Shop(Clone)".
    engine::GameObject* live =
        popUpCierra ? engine().find(popUpCierra->name() + "(Clone)") : nullptr;
    if (auto* popup = live ? live->getComponent<PopupCerrable>() : nullptr) {
        popup->Close();
    }
    if (auto* opener = getComponent<PopupAbrible>()) {
        opener->OpenPopup();
    }
    // Hiding comes last; onDisable then clears the flag, so the next activation swaps again.
    gameObject().setActive(false);
}

} // namespace services
