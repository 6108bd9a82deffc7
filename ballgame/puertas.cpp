/*
 * Slides a mirrored pair of doors together or apart and plays a sound for each direction. Both
 * operations are registered by name and share one move, which differs only in target x and clip.
 */
#include "ballgame/puertas.hpp"

#include "engine/Engine.hpp"
#include "engine/tween/Tweens.hpp"

namespace ballgame {

void puertas::declareOperations(engine::OperationTable& table) {
    table.add("CierraPuertas", &puertas::CierraPuertas);
    table.add("AbrePuertas", &puertas::AbrePuertas);
}

void puertas::awake() {
    if (!source) {
        source = getComponent<engine::audio::AudioSource>();
    }
}

void puertas::CierraPuertas() {
    moveDoors(kClosedX, sonidoCierra);
}

void puertas::AbrePuertas() {
    moveDoors(kOpenX, sonidoAbre);
}

void puertas::moveDoors(float x, const engine::audio::ClipPtr& sound) {
    if (source && sound) {
        source->playOneShot(sound, 1);
    }
    auto* tweens = engine().services().get<engine::tween::Tweens>();
    if (!tweens) {
        return;
    }
    float z = gameObject().transform().localPosition.z;
    // The left door takes the negated x: closing sends the pair to -1.772 and 1.772, opening to -5
    // and 5.
    if (puertaIzquierda) {
        tweens->move(*puertaIzquierda, {-x, kDoorHeight, z}, 1);
    }
    if (puertaDerecha) {
        tweens->move(*puertaDerecha, {x, kDoorHeight, z}, 1);
    }
}

} // namespace ballgame
