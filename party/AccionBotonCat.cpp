/*
 * Plays the master click sound once and hands the press to the EstadoCategoriaBloq on the same
 * object. Both steps are registered as operations, so the press action can also be run without the
 * sound.
 */
#include "party/AccionBotonCat.hpp"

#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"
#include "party/EstadoCategoriaBloq.hpp"

namespace party {

void AccionBotonCat::declareOperations(engine::OperationTable& table) {
    table.add("AccionBotonCategoria", &AccionBotonCat::AccionBotonCategoria);
    table.add("EjecutaAccionCat", &AccionBotonCat::EjecutaAccionCat);
}

void AccionBotonCat::AccionBotonCategoria() {
    engine::GameObject* sounds = objetoSonidosGenerales.get();
    auto* source = sounds ? sounds->getComponent<engine::audio::AudioSource>() : nullptr;
    // A missing sound object, source or clip only costs the sound; the press still goes through.
    if (source && sonidoBotonMaster) {
        source->playOneShot(sonidoBotonMaster);
    }
    EjecutaAccionCat();
}

void AccionBotonCat::EjecutaAccionCat() {
    if (auto* state = getComponent<EstadoCategoriaBloq>()) {
        state->ArrancaBotonAccion();
    } else {
        engine().log().warning("AccionBotonCat: the button has no EstadoCategoriaBloq");
    }
}

} // namespace party
