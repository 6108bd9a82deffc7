/*
 * Changes to the scene nombreEscena, either at once or after the music has faded. With the fade,
 * irAEscena only flips subirMusica on fadeMusica, which then lowers the volume in its own update,
 * while the update here watches that volume and loads at 0. activar joins the two halves.
 */
#include "shell/cambioEscena.hpp"

#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/input/Input.hpp"
#include "shell/fadeMusica.hpp"

namespace shell {

void cambioEscena::declareOperations(engine::OperationTable& table) {
    table.add("irAEscena", &cambioEscena::irAEscena);
}

void cambioEscena::irAEscena() {
    if (!activarFadeMusica) {
        engine().loadScene(nombreEscena);
        return;
    }
    engine::GameObject* music = objetoMusicaFondo.get();
    auto* fader = music ? music->getComponent<fadeMusica>() : nullptr;
    if (!fader) {
        // Without a fader the music could never fall silent; the change must still happen.
        engine().log().warning("cambioEscena on " + gameObject().name() +
                               ": no music fader, the scene loads at once");
        engine().loadScene(nombreEscena);
        return;
    }
    // A second call during the fade finds subirMusica already false and changes nothing.
    if (fader->subirMusica) {
        fader->subirMusica = false;
        activar = true;
    }
}

void cambioEscena::update() {
    if (!activar) {
        return;
    }
    if (auto* input = engine().services().get<engine::input::Input>();
        input && input->backReleasedThisFrame()) {
        input->consumeBack();
    }
    engine::GameObject* music = objetoMusicaFondo.get();
    auto* source = music ? music->getComponent<engine::audio::AudioSource>() : nullptr;
    // Music that is already muted has volume 0, so the load comes at the first update.
    if (source && source->volume <= 0) {
        activar = false;
        engine().loadScene(nombreEscena);
    }
}

} // namespace shell
