/*
 * Runs a filter button that is either locked or unlocked, as recorded in the preferences under
 * keyBotonFiltro. A press on a locked button prepares the unlock object, requests a reward video
 * and opens the popup; on an unlocked one it tells the catalogue which games to show. estadoBoton
 * holds the state used for the button's look, set in start() and refreshed by update().
 */
#include "promo/EstadoBotonFiltro.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "promo/ListadoJuegos.hpp"
#include "services/ActivaDesbloqueo.hpp"
#include "services/AdmobZorvik.hpp"
#include "services/EstadoBloqueo.hpp"
#include "shell/PopupOpener.hpp"

namespace promo {

using services::bloqueo::kLocked;
using services::bloqueo::kUnlocked;

void EstadoBotonFiltro::declareOperations(engine::OperationTable& table) {
    table.add("ArrancaBotonAccion", &EstadoBotonFiltro::ArrancaBotonAccion);
    table.add("AparienciaDelBotonPulsado", &EstadoBotonFiltro::AparienciaDelBotonPulsado);
}

void EstadoBotonFiltro::start() {
    estadoBoton = services::bloqueo::estadoInicial(engine().prefs(), keyBotonFiltro,
                                                   esteBotonNoRecompensa, estadoBoton);
}

void EstadoBotonFiltro::update() {
    AparienciaDelBotonPulsado();
}

void EstadoBotonFiltro::AparienciaDelBotonPulsado() {
    estadoBoton =
        services::bloqueo::aplicaApariencia(estadoBoton, objetoCatBloqueada, objetoCatDesbloqueada);
}

void EstadoBotonFiltro::ArrancaBotonAccion() {
    // The decision rests on the stored preference, not on estadoBoton. A key never written counts
    // as locked, and a value that is neither constant starts no action.
    const int stored = engine().prefs().getInt(keyBotonFiltro, kLocked);
    if (stored == kLocked) {
        startUnlock();
    } else if (stored == kUnlocked) {
        applyFilter();
    }
    // The text must match the name registered in declareOperations().
    invoke("AparienciaDelBotonPulsado", kLookRefreshSeconds);
}

// The unlock object, the ad manager and the popup opener are each optional: one that is missing is
// skipped and the others still run.
void EstadoBotonFiltro::startUnlock() {
    engine::GameObject* unlockObject = objetoDesbloquea.get();
    auto* unlock =
        unlockObject ? unlockObject->getComponent<services::ActivaDesbloqueo>() : nullptr;
    if (unlock) {
        // Filled in before the video is requested and the popup opens, so the unlock object
        // already holds this button and its key by then.
        unlock->keyCategoria = keyBotonFiltro;
        unlock->botonFiltroActualizar = gameObject();
    }
    engine::GameObject* ads = objetoAdmobZorvikVideo.get();
    if (auto* admob = ads ? ads->getComponent<services::AdmobZorvik>() : nullptr) {
        // One ad manager serves category and filter buttons: the reward goes back to the unlock
        // object of the button that asked for it.
        if (unlock) {
            admob->objetoActivaRecompensa = *unlockObject;
        }
        admob->RequestRewardVideoVirtual();
    }
    if (auto* opener = getComponent<shell::PopupOpener>()) {
        opener->OpenPopup();
    }
}

void EstadoBotonFiltro::applyFilter() {
    // A panel that is gone and a panel without a catalogue both end in the same warning.
    engine::GameObject* panel = objetoContentPanel.get();
    auto* catalogue = panel ? panel->getComponent<ListadoJuegos>() : nullptr;
    if (!catalogue) {
        engine().log().warning("EstadoBotonFiltro on " + gameObject().name() +
                               ": no catalogue to filter");
        return;
    }
    // One filter per button: the type set on it picks the call, and a value outside the three
    // leaves the catalogue as it is.
    switch (tipoDeFiltro) {
    case CLASE_FILTRO::PAGO:
        catalogue->MostrandoPago();
        break;
    case CLASE_FILTRO::GRATIS:
        catalogue->MostrandoGratis();
        break;
    case CLASE_FILTRO::TODOS:
        catalogue->MostrandoTodo();
        break;
    }
}

} // namespace promo
