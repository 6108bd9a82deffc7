#include "services/ActivaRecompensa.hpp"

#include "engine/Engine.hpp"
#include "services/NamedOperation.hpp"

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

// The popups are the shell's; they are reached by their operations' names.
void ActivaRecompensa::ActivandoActivador() {
    estadoRecompensa = true;
    if (popUpCierra) {
        callOperation(engine().find(popUpCierra->name() + "(Clone)"), "Close");
    }
    callOperation(&gameObject(), "OpenPopup");
    gameObject().setActive(false);
}

} // namespace services
