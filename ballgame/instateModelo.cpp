/*
 * Copies the template under its own object and activates the copy; with no template set, nothing
 * is made.
 */
#include "ballgame/instateModelo.hpp"

#include "engine/Engine.hpp"

namespace ballgame {

void instateModelo::start() {
    if (modeloInst) {
        engine().instantiate(*modeloInst, &gameObject()).setActive(true);
    }
}

} // namespace ballgame
