#include "shell/BuscaPadreSonidos.hpp"

#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"
#include "party/ControlaJuego.hpp"
#include "services/NamedOperation.hpp"

namespace shell {

void BuscaPadreSonidos::declareOperations(engine::OperationTable& table) {
    table.add("SonarSonidoPadre", &BuscaPadreSonidos::SonarSonidoPadre);
}

void BuscaPadreSonidos::awake() {
    takeGameControllerSounds();
}

// The game controller lives in a library linked after this one: only its field is read, through
// its header, and it is recognised by its class name.
void BuscaPadreSonidos::takeGameControllerSounds() {
    engine::GameObject* holder = engine().findWithTag(kGameControllerTag);
    auto* found =
        holder ? services::componentNamed<engine::Component>(*holder, "ControlaJuego") : nullptr;
    if (found) {
        objetoSonidosGenerales = static_cast<const party::ControlaJuego*>(found)->objetoSonidos;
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
