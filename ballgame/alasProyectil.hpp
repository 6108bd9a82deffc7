#pragma once

#include "engine/Component.hpp"

namespace ballgame {

// The wings' projectile: flies to the question, bursts into feathers and goes.
class alasProyectil : public engine::ComponentOf<alasProyectil> {
public:
    engine::Ref<engine::GameObject> yoMismo;
    engine::Ref<engine::GameObject> destino;
    engine::Ref<engine::GameObject> explosionAlas;
    engine::Ref<engine::GameObject> plumasCayendo;

    void awake() override;
    void start() override;

private:
    engine::Routine burst();
};

} // namespace ballgame
