#pragma once

#include "engine/Component.hpp"

namespace ballgame {

// Spins its object at a constant rate, in degrees per second (only Z turns in this 2D world).
class tazo_rotate : public engine::ComponentOf<tazo_rotate> {
public:
    float rotate_x = 0;
    float rotate_y = 0;
    float rotate_z = 0;
    void update() override;
};

} // namespace ballgame
