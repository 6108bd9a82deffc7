/*
 * Moves the projectile to its target over half a second, while a routine started alongside waits,
 * spawns the two effects at a fixed point and finally destroys the projectile.
 */
#include "ballgame/alasProyectil.hpp"

#include "ballgame/Names.hpp"
#include "ballgame/SceneParts.hpp"
#include "engine/Engine.hpp"
#include "engine/tween/Tweens.hpp"

namespace ballgame {

void alasProyectil::awake() {
    yoMismo = &gameObject();
}

void alasProyectil::start() {
    destino = engine().find(names::kTextoPregunta);
    auto* tweens = engine().services().get<engine::tween::Tweens>();
    if (destino && tweens) {
        tweens->move(gameObject(), parts::worldPoint(*destino), 0.5);
    }
    startRoutine(burst());
}

engine::Routine alasProyectil::burst() {
    // Outlasts the 0.5 second flight by 0.05, so the burst follows the arrival.
    co_await engine::seconds(0.55);
    const engine::Vec3 where{0.01f, 3.53f, -3.81f};
    parts::spawn(engine(), explosionAlas, where);
    parts::spawn(engine(), plumasCayendo, where);
    co_await engine::seconds(2);
    engine().destroy(gameObject());
}

} // namespace ballgame
