#include "party/EstadoCategoriaBloq.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "party/AtrasCategorias.hpp"
#include "services/ActivaDesbloqueo.hpp"
#include "services/AdmobZorvik.hpp"
#include "services/EstadoBloqueo.hpp"
#include "shell/AsignaPanelSalir.hpp"
#include "shell/PopupOpener.hpp"

namespace party {

namespace {

constexpr double kLookRefreshSeconds = 0.2;
using services::bloqueo::kLocked;
using services::bloqueo::kUnlocked;
// The opener's winning template is the category's game panel.
constexpr std::int32_t kGamePanel = 1;

// Sets the back-key level of a panel before it is opened: third level on the category screen,
// first level in the main menu.
void registerLevel(const engine::Ref<engine::GameObject>& panel, bool tertiary) {
    engine::GameObject* o = panel.get();
    if (auto* exit = o ? o->getComponent<shell::AsignaPanelSalir>() : nullptr) {
        exit->esSecundario = false;
        exit->esTerciario = tertiary;
    }
}

} // namespace

void EstadoCategoriaBloq::declareOperations(engine::OperationTable& table) {
    table.add("ArrancaBotonAccion", &EstadoCategoriaBloq::ArrancaBotonAccion);
    table.add("ActualizaApariencia", &EstadoCategoriaBloq::ActualizaApariencia);
}

void EstadoCategoriaBloq::start() {
    estadoBoton = services::bloqueo::estadoInicial(engine().prefs(), keyCategoriaBoton,
                                                   esteBotonNoRecompensa, estadoBoton);
}

void EstadoCategoriaBloq::update() {
    ActualizaApariencia();
}

void EstadoCategoriaBloq::ActualizaApariencia() {
    estadoBoton =
        services::bloqueo::aplicaApariencia(estadoBoton, objetoCatBloqueada, objetoCatDesbloqueada);
}

void EstadoCategoriaBloq::ArrancaBotonAccion() {
    if (tipoBot == BOTON_ES::B_CATEGORIA) {
        // While the category is open the back key belongs to the back-key controller.
        engine::GameObject* controller = contJu.get();
        if (auto* back = controller ? controller->getComponent<AtrasCategorias>() : nullptr) {
            back->setEnabled(false);
        }
        engine::showIfAlive(BotAt, true);
    }
    if (auto* opener = getComponent<shell::PopupOpener>();
        opener && (tipoBot == BOTON_ES::B_CATEGORIA || tipoBot == BOTON_ES::B_INICIO)) {
        const bool tertiary = tipoBot == BOTON_ES::B_CATEGORIA;
        registerLevel(opener->popupPrefab, tertiary);
        registerLevel(opener->popupPrefabWin, tertiary);
    }
    int stored = engine().prefs().getInt(keyCategoriaBoton, kLocked);
    if (stored == kLocked) {
        openUnlockPanel();
    } else if (stored == kUnlocked) {
        openGamePanel();
    }
    invoke("ActualizaApariencia", kLookRefreshSeconds);
}

void EstadoCategoriaBloq::openUnlockPanel() {
    // The reward that the panel's video earns comes back to this button.
    engine::GameObject* unlock = objetoDesbloquea.get();
    if (auto* unlocks = unlock ? unlock->getComponent<services::ActivaDesbloqueo>() : nullptr) {
        unlocks->keyCategoria = keyCategoriaBoton;
        unlocks->botonFiltroActualizar = gameObject();
        // One ad manager serves category and filter buttons: the reward goes back to the unlock
        // object of the button that asked for it.
        engine::GameObject* ads = objetoAdmobZorvikVideo.get();
        if (auto* admob = ads ? ads->getComponent<services::AdmobZorvik>() : nullptr) {
            admob->objetoActivaRecompensa = *unlock;
        }
    }
    if (auto* opener = getComponent<shell::PopupOpener>()) {
        opener->OpenPopup();
    }
}

void EstadoCategoriaBloq::openGamePanel() {
    engine::GameObject* ads = objetoAdmobZorvikVideo.get();
    if (auto* admob = ads ? ads->getComponent<services::AdmobZorvik>() : nullptr) {
        admob->ShowInterstitialVirtual();
    }
    if (auto* opener = getComponent<shell::PopupOpener>()) {
        opener->indice = kGamePanel;
        opener->OpenPopup();
    }
}

} // namespace party
