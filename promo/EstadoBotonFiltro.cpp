#include "promo/EstadoBotonFiltro.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "promo/ListadoJuegos.hpp"
#include "services/ActivaDesbloqueo.hpp"
#include "services/AdmobZorvik.hpp"
#include "shell/PopupOpener.hpp"

namespace promo {

namespace {

constexpr std::int32_t kLocked = 0;
constexpr std::int32_t kUnlocked = 1;

} // namespace

void EstadoBotonFiltro::declareOperations(engine::OperationTable& table) {
    table.add("ArrancaBotonAccion", &EstadoBotonFiltro::ArrancaBotonAccion);
    table.add("AparienciaDelBotonPulsado", &EstadoBotonFiltro::AparienciaDelBotonPulsado);
}

void EstadoBotonFiltro::start() {
    engine::Prefs& prefs = engine().prefs();
    if (esteBotonNoRecompensa) {
        if (!prefs.has(keyBotonFiltro)) {
            prefs.setInt(keyBotonFiltro, kUnlocked);
        }
        estadoBoton = kShowUnlocked;
    }
    const int stored = prefs.getInt(keyBotonFiltro, kLocked);
    if (stored == kLocked) {
        estadoBoton = kShowLocked;
    } else if (stored == kUnlocked) {
        estadoBoton = kShowUnlocked;
    }
}

void EstadoBotonFiltro::update() {
    AparienciaDelBotonPulsado();
}

void EstadoBotonFiltro::AparienciaDelBotonPulsado() {
    if (estadoBoton != kShowLocked && estadoBoton != kShowUnlocked) {
        return;
    }
    const bool unlocked = estadoBoton == kShowUnlocked;
    engine::showIfAlive(objetoCatDesbloqueada, unlocked);
    engine::showIfAlive(objetoCatBloqueada, !unlocked);
    estadoBoton = kLookApplied;
}

void EstadoBotonFiltro::ArrancaBotonAccion() {
    const int stored = engine().prefs().getInt(keyBotonFiltro, kLocked);
    if (stored == kLocked) {
        startUnlock();
    } else if (stored == kUnlocked) {
        applyFilter();
    }
    invoke("AparienciaDelBotonPulsado", kLookRefreshSeconds);
}

void EstadoBotonFiltro::startUnlock() {
    engine::GameObject* unlockObject = objetoDesbloquea.get();
    auto* unlock =
        unlockObject ? unlockObject->getComponent<services::ActivaDesbloqueo>() : nullptr;
    if (unlock) {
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
    engine::GameObject* panel = objetoContentPanel.get();
    auto* catalogue = panel ? panel->getComponent<ListadoJuegos>() : nullptr;
    if (!catalogue) {
        engine().log().warning("EstadoBotonFiltro on " + gameObject().name() +
                               ": no catalogue to filter");
        return;
    }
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
