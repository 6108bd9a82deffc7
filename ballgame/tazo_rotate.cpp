/*
 * Advances the object's Z angle by frame time; fmod keeps it under one turn.
 */
#include "ballgame/tazo_rotate.hpp"

#include "engine/Engine.hpp"

#include <cmath>

namespace ballgame {

void tazo_rotate::update() {
    float& angle = gameObject().transform().localRotation;
    angle = std::fmod(angle + rotate_z * static_cast<float>(engine().time().deltaTime), 360.0f);
}

} // namespace ballgame
