#pragma once

#include "engine/Component.hpp"

namespace party {

// The parts of a category button that the game controller fills and refreshes.
class ModificaBotonCategoria : public engine::ComponentOf<ModificaBotonCategoria> {
public:
    engine::Ref<engine::GameObject> objetoSonidosPadre;
    engine::Ref<engine::GameObject> objetoTitBoton;
    engine::Ref<engine::GameObject> objetoExpliBoton;
    engine::Ref<engine::GameObject> objetoNumBoton;
    engine::Ref<engine::GameObject> objetoFillCatBoton;
    engine::Ref<engine::GameObject> objetoIconoBoton;
    engine::Ref<engine::GameObject> objetoEstrella1;
    engine::Ref<engine::GameObject> objetoEstrella2;
    engine::Ref<engine::GameObject> objetoEstrella3;
};

} // namespace party
