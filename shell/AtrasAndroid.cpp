#include "shell/AtrasAndroid.hpp"

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "shell/cambioDeScena.hpp"

namespace shell {

namespace {

// Buttons whose back key asks before leaving.
bool asksBeforeLeaving(const std::string& objectName) {
    return objectName == "BotonSi" || objectName == "BotonMenuPrincipal";
}

} // namespace

void AtrasAndroid::declareOperations(engine::OperationTable& table) {
    table.add("AbreEscena", &AtrasAndroid::AbreEscena);
    table.add("irAMainMenu", &AtrasAndroid::irAMainMenu);
    table.add("CargaEscenaPendiente", &AtrasAndroid::CargaEscenaPendiente);
}

void AtrasAndroid::update() {
    // The Android back key reaches the engine as Escape, so it is the same key everywhere.
    const auto* input = engine().services().get<engine::input::Input>();
    if (input && input->backReleasedThisFrame()) {
        AbreEscena();
    }
}

void AtrasAndroid::AbreEscena() {
    if (asksBeforeLeaving(gameObject().name())) {
        if (engine::GameObject* confirmation = deseaSalirObject.get()) {
            confirmation->setActive(true);
        }
        return;
    }
    irAMainMenu();
}

void AtrasAndroid::irAMainMenu() {
    if (nombreEscena.empty()) {
        engine().log().warning("AtrasAndroid on " + gameObject().name() +
                               ": no scene to go to (nombreEscena)");
        return;
    }
    if (engine::GameObject* changer = objetoCambioDeNivel.get()) {
        if (auto* cambio = changer->getComponent<cambioDeScena>()) {
            cambio->cambiarDeNivel(nombreEscena);
            return;
        }
    }
    // A timed call, unlike a routine, still runs when this object is hidden in the meantime.
    pendingScene_ = nombreEscena;
    invoke("CargaEscenaPendiente", kSceneChangeDelay);
}

void AtrasAndroid::CargaEscenaPendiente() {
    if (!pendingScene_.empty()) {
        engine().loadScene(pendingScene_);
    }
}

} // namespace shell
