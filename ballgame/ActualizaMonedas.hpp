#pragma once

#include "engine/Component.hpp"

namespace ballgame {

// Keeps its text showing the stored coin total.
class ActualizaMonedas : public engine::ComponentOf<ActualizaMonedas> {
public:
    void update() override;
};

} // namespace ballgame
