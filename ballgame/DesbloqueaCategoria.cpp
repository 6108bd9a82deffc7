/*
 * Reads a category's lock into estadoCategoria once, in awake; the registered ActivandoDesbloqueo
 * operation has an empty body and changes nothing.
 */
#include "ballgame/DesbloqueaCategoria.hpp"

#include "ballgame/LockKey.hpp"
#include "engine/Engine.hpp"

namespace ballgame {

void DesbloqueaCategoria::declareOperations(engine::OperationTable& table) {
    table.add("ActivandoDesbloqueo", &DesbloqueaCategoria::ActivandoDesbloqueo);
}

void DesbloqueaCategoria::awake() {
    estadoCategoria = readLockCreatingIt(engine().prefs(), keyCategoria);
}

} // namespace ballgame
