/*
 * Takes the player from the category screen back to the main menu, by the back key or by the
 * on-screen control. Both end in PulsaAtras, but the key counts only while activandoAtrasCategori
 * is set. DesactivaAtrasCateg hides the listed buttons and arms the key; ActivaAtrasCateg shows
 * them and disarms it.
 */
#include "party/AtrasCategorias.hpp"

#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/input/Input.hpp"
#include "party/ControlaJuego.hpp"
#include "services/AdmobZorvik.hpp"

namespace party {

namespace {

// Prefers the controller on the given object and falls back to the shared instance, so the result
// is null only when neither exists.
ControlaJuego* controllerOn(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* o = object.get()) {
        if (auto* found = o->getComponent<ControlaJuego>()) {
            return found;
        }
    }
    return ControlaJuego::instance.get();
}

} // namespace

void AtrasCategorias::declareOperations(engine::OperationTable& table) {
    table.add("ActivaAtrasCateg", &AtrasCategorias::ActivaAtrasCateg);
    table.add("DesactivaAtrasCateg", &AtrasCategorias::DesactivaAtrasCateg);
    table.add("PulsaAtras", &AtrasCategorias::PulsaAtras);
}

void AtrasCategorias::start() {
    if (ControlaJuego* controller = controllerOn(controlaJuegoObj)) {
        // Replaces any clip set on this component beforehand; without a controller that clip
        // stays.
        sonidoAtrasAut = controller->audioAtrasEscape;
    }
}

void AtrasCategorias::update() {
    const auto* input = engine().services().get<engine::input::Input>();
    if (input && input->backReleasedThisFrame() && activandoAtrasCategori) {
        PulsaAtras();
    }
}

// Each part is optional: without a controller or an ad manager the rest still runs. The question's
// voice is stopped before the back sound starts.
void AtrasCategorias::PulsaAtras() {
    ControlaJuego* controller = controllerOn(controlaJuegoObj);
    if (controller) {
        controller->ParaPreguntaVoz();
    }
    playBackSound();
    engine::GameObject* ads = admobZorvikObj.get();
    auto* admob = ads ? ads->getComponent<services::AdmobZorvik>() : nullptr;
    if (admob && admob->publicidadActivada) {
        admob->Display_Banner();
    }
    if (controller) {
        controller->MostrandoMenuPrincipal();
    }
    // Disarms the key, so another release does not lead back a second time until
    // DesactivaAtrasCateg arms it again.
    ActivaAtrasCateg();
}

void AtrasCategorias::playBackSound() {
    engine::GameObject* button = botonAtrasCategori.get();
    // The button's own source wins and plays the clip it holds; sonidoAtrasAut is used only on the
    // shared source.
    if (auto* own = button ? button->getComponent<engine::audio::AudioSource>() : nullptr) {
        own->play();
        return;
    }
    engine::GameObject* sound = engine().findWithTag("Sound");
    auto* shared = sound ? sound->getComponent<engine::audio::AudioSource>() : nullptr;
    if (shared && sonidoAtrasAut) {
        shared->playOneShot(sonidoAtrasAut);
    }
}

void AtrasCategorias::ActivaAtrasCateg() {
    activandoAtrasCategori = false;
    for (const auto& ref : botonesAtrasAndroid) {
        if (engine::GameObject* o = ref.get()) {
            o->setActive(true);
        }
    }
}

void AtrasCategorias::DesactivaAtrasCateg() {
    for (const auto& ref : botonesAtrasAndroid) {
        if (engine::GameObject* o = ref.get()) {
            o->setActive(false);
        }
    }
    activandoAtrasCategori = true;
}

} // namespace party
