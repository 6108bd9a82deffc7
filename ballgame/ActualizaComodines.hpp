#pragma once

#include "engine/Component.hpp"

namespace ballgame {

// Keeps the power-up stocks shown on menu texts up to date with the store.
class ActualizaComodines : public engine::ComponentOf<ActualizaComodines> {
public:
    engine::Ref<engine::GameObject> objetoMarcadorRelojes;
    engine::Ref<engine::GameObject> objetoMarcadorImanes;
    engine::Ref<engine::GameObject> objetoMarcadorAlas;
    bool relojes = true;
    bool imanes = true;
    bool alas = true;

    void update() override;
};

} // namespace ballgame
