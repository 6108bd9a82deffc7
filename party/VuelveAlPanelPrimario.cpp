/*
 * When its object is disabled, looks up the popup that the back-key controller holds in
 * `popupActivoPrimario` and has it claim the back key again.
 */
#include "party/VuelveAlPanelPrimario.hpp"

#include "engine/Engine.hpp"
#include "shell/AsignaPanelSalir.hpp"
#include "shell/botonAtrasAndroid.hpp"

namespace party {

void VuelveAlPanelPrimario::onDisable() {
    engine::GameObject* controller = objAtrasAndroid.get();
    auto* back = controller ? controller->getComponent<shell::botonAtrasAndroid>() : nullptr;
    engine::GameObject* below = back ? back->popupActivoPrimario.get() : nullptr;
    // A popup that is itself going away or hidden must not claim the key.
    if (!below || below->destroyPending() || !below->activeInHierarchy()) {
        return;
    }
    if (auto* level = below->getComponent<shell::AsignaPanelSalir>()) {
        level->AsignandoPanelSalir();
    }
}

} // namespace party
