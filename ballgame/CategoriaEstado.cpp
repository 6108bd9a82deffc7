/*
 * Shows a category button as locked or unlocked from its stored key. awake runs readLockCreatingIt
 * before start applies the look, and CompraEscena calls CambiaBloqueoDesbloqueo again after a
 * purchase.
 */
#include "ballgame/CategoriaEstado.hpp"

#include "ballgame/LockKey.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"

namespace ballgame {

void CategoriaEstado::declareOperations(engine::OperationTable& table) {
    table.add("CambiaBloqueoDesbloqueo", &CategoriaEstado::CambiaBloqueoDesbloqueo);
}

void CategoriaEstado::awake() {
    estadoCategoria = readLockCreatingIt(engine().prefs(), keyCategoria);
}

void CategoriaEstado::start() {
    CambiaBloqueoDesbloqueo();
}

void CategoriaEstado::CambiaBloqueoDesbloqueo() {
    // The stored value replaces whatever a caller assigned to the field beforehand.
    estadoCategoria = engine().prefs().getInt(keyCategoria, 0);
    showLockLook(estadoCategoria, objetoCategoriaBloqueada, objetoCategoriaDesbloqueada);
}

} // namespace ballgame
