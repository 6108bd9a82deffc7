#pragma once

#include "engine/Component.hpp"
#include "engine/audio/AudioClip.hpp"

namespace party {

// The click of a category button: its sound, then the press action of its lock state.
class AccionBotonCat : public engine::ComponentOf<AccionBotonCat> {
public:
    engine::Ref<engine::GameObject> objetoSonidosGenerales;
    engine::audio::ClipPtr sonidoBotonMaster;

    static void declareOperations(engine::OperationTable& table);

    void AccionBotonCategoria();
    void EjecutaAccionCat();
};

} // namespace party
