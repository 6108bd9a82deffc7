/*
 * Reads the lock state of one category from the preferences, under the key that `awake` takes from
 * a `ClaveCompartida` on the same object.
 */
#include "services/abreMensajeVideo.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "services/ClaveCompartida.hpp"

namespace services {

void abreMensajeVideo::declareOperations(engine::OperationTable& table) {
    table.add("AbriendoMnesaje", &abreMensajeVideo::AbriendoMnesaje);
}

void abreMensajeVideo::awake() {
    if (auto* category = getComponent<ClaveCompartida>()) {
        estadoDeLaCategoriaR = category->claveCompartida();
    }
}

void abreMensajeVideo::AbriendoMnesaje() {
    // A key with no stored value reads as 0, so it counts as locked.
    if (engine().prefs().getInt(estadoDeLaCategoriaR, 0) == 0) {
        engine().log().info("Hemos Llegado");
    }
}

} // namespace services
