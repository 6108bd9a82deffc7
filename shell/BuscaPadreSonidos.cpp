/*
 * Finds the shared sounds object through the tagged game controller and plays this control's clip
 * on its audio source. The reference is looked up in `awake` and kept; `SonarSonidoPadre` repeats
 * the lookup only while it reads empty.
 */
#include "shell/BuscaPadreSonidos.hpp"

#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"
#include "shell/SonidosGenerales.hpp"

namespace shell {

void BuscaPadreSonidos::declareOperations(engine::OperationTable& table) {
    table.add("SonarSonidoPadre", &BuscaPadreSonidos::SonarSonidoPadre);
}

void BuscaPadreSonidos::awake() {
    takeGameControllerSounds();
}

void BuscaPadreSonidos::takeGameControllerSounds() {
    engine::GameObject* holder = engine().findWithTag(kGameControllerTag);
    // Without a controller or its `SonidosGenerales` the field stays as it was, so a later click
    // can try again.
    if (const auto* sounds = holder ? holder->getComponent<SonidosGenerales>() : nullptr) {
        objetoSonidosGenerales = sounds->objetoSonidosGenerales();
    }
}

void BuscaPadreSonidos::SonarSonidoPadre() {
    // A button made before the game controller finds its sounds at its first click.
    if (!objetoSonidosGenerales) {
        takeGameControllerSounds();
    }
    engine::GameObject* sounds = objetoSonidosGenerales.get();
    auto* source = sounds ? sounds->getComponent<engine::audio::AudioSource>() : nullptr;
    if (source && sonidoBotonMaster) {
        source->playOneShot(sonidoBotonMaster);
    }
}

} // namespace shell
