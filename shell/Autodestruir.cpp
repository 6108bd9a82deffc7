/*
 * Starts a routine that waits `tiempoEjecucion` seconds, then destroys the object carrying this
 * component.
 */
#include "shell/Autodestruir.hpp"

#include "engine/Engine.hpp"

namespace shell {

void Autodestruir::start() {
    startRoutine(destroyLater());
}

engine::Routine Autodestruir::destroyLater() {
    co_await engine::seconds(tiempoEjecucion);
    engine().destroy(gameObject());
}

} // namespace shell
