/*
 * Ties the magnet button's lock to the life of one marker object. destroyMagnets(), reached
 * through the hub, only asks for destruction; the stars, the end of the rays and the unlocking all
 * happen in onDestroy().
 */
#include "ballgame/magnet.hpp"

#include "ballgame/Names.hpp"
#include "ballgame/SceneParts.hpp"
#include "ballgame/controlEfectos.hpp"
#include "ballgame/magics.hpp"
#include "engine/Engine.hpp"

namespace ballgame {

void magnet::declareOperations(engine::OperationTable& table) {
    table.add(names::kDestroyMagnets, &magnet::destroyMagnets);
}

void magnet::start() {
    iman = engine().find(names::kControlMagic);
    generadorRayos = engine().find(names::kControlEfectos);
    engine().hub().addObserver(*this, names::kDestroyMagnets);
}

void magnet::destroyMagnets() {
    engine().destroy(gameObject());
}

void magnet::onDestroy() {
    if (auto* effects = parts::of<controlEfectos>(generadorRayos)) {
        // The position is read now, while the object still exists.
        effects->spawnLater(estrellitas, parts::worldPoint(gameObject()));
        effects->pararDeEmitirRayos = true;
    }
    if (auto* powers = parts::of<magics>(iman)) {
        powers->onlyOneClickIman = false;
    }
}

} // namespace ballgame
