#pragma once

#include "engine/Component.hpp"

namespace ballgame {

// Logs touches that begin and end on one named world object.
class genericoTouch : public engine::ComponentOf<genericoTouch> {
public:
    engine::Ref<engine::GameObject> boton1;
    void update() override;
};

} // namespace ballgame
