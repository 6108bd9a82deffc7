/*
 * Sends its object along a three-point path to a target found by name, then destroys it.
 */
#include "ballgame/rayMagnet.hpp"

#include "ballgame/Names.hpp"
#include "ballgame/SceneParts.hpp"
#include "engine/Engine.hpp"
#include "engine/tween/Tweens.hpp"

namespace ballgame {

void rayMagnet::declareOperations(engine::OperationTable& table) {
    table.add("Destruir", &rayMagnet::Destruir);
}

void rayMagnet::awake() {
    yoMismo = &gameObject();
}

// Of the start only the height is used: from 9 to a target at 0, the middle points lie at 5.94 and
// 2.97.
std::array<engine::Vec3, 3> rayMagnet::path(engine::Vec3 s, engine::Vec3 d) {
    return {{{d.x * 0.66666f, d.y + (s.y - d.y) * 0.66f, d.z},
             {d.x * 0.33333f, d.y + (s.y - d.y) * 0.33f, d.z},
             d}};
}

void rayMagnet::start() {
    engine::GameObject* target = engine().find(names::kMagnetObjetive);
    // Without a marker the ray targets itself, so the path still has an end.
    destino = target ? target : &gameObject();
    caminoRayo = path(gameObject().transform().localPosition, parts::worldPoint(*destino));
    if (auto* tweens = engine().services().get<engine::tween::Tweens>()) {
        tweens->path(gameObject(), {caminoRayo.begin(), caminoRayo.end()}, kFlight)
            .ease(engine::tween::Ease::InOutCubic);
    }
    // The ray lives 0.05 s longer than its flight, so it arrives before it goes.
    invoke("Destruir", kLife);
}

void rayMagnet::Destruir() {
    engine().destroy(gameObject());
}

} // namespace ballgame
