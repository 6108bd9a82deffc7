/*
 * Notes the scene's name at start, then wipes the preferences and reloads that scene through a
 * delayed call, whose name "Reinicio" must match the table entry.
 */
#include "shell/Resetear.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"

namespace shell {

void Resetear::declareOperations(engine::OperationTable& table) {
    table.add("Reseteo", &Resetear::Reseteo);
    table.add("Reinicio", &Resetear::Reinicio);
}

void Resetear::start() {
    // Taken before the mode test, because Reinicio later loads the scene by this name.
    escenaRecarga = engine().sceneName();
    if (modoReset == kResetWhenEnabled) {
        Reseteo();
    }
}

void Resetear::Reseteo() {
    engine().prefs().removeAll();
    invoke("Reinicio", kReloadDelay);
}

void Resetear::Reinicio() {
    if (escenaRecarga.empty()) {
        engine().log().warning("Resetear on " + gameObject().name() + ": no scene to reload");
        return;
    }
    engine().loadScene(escenaRecarga);
}

} // namespace shell
