/*
 * Reads the lock once in awake and applies its look from update, at most once per enabling.
 */
#include "ballgame/CompruebaBloqueo.hpp"

#include "ballgame/LockKey.hpp"
#include "engine/Engine.hpp"

namespace ballgame {

void CompruebaBloqueo::awake() {
    estadoCategoria = readLockCreatingIt(engine().prefs(), keyCategoria);
}

void CompruebaBloqueo::update() {
    // While showLockLook returns false, estado stays 0 and the next frame tries again.
    if (estado != 0 || !showLockLook(estadoCategoria, padreBloqueado, padreDesbloqueado)) {
        return;
    }
    engine().log().info("CATEGORIA " + keyCategoria +
                        (estadoCategoria == 1 ? " ESTÁ DESBLOQUEADA" : " ESTÁ BLOQUEADA"));
    estado = 1;
}

void CompruebaBloqueo::onDisable() {
    // Lets the look be applied afresh after the next enabling.
    estado = 0;
}

} // namespace ballgame
