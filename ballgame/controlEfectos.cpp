/*
 * Shows or spawns the visual effects of the power-ups, placing the magnet and wings effects
 * relative to the world position of their scene squares. Spawns can also be queued through
 * spawnLater and carried out together by SpawnPending.
 */
#include "ballgame/controlEfectos.hpp"

#include "ballgame/Names.hpp"
#include "ballgame/SceneParts.hpp"
#include "engine/Engine.hpp"

namespace ballgame {

void controlEfectos::declareOperations(engine::OperationTable& table) {
    table.add("crearEfectoTiempo", &controlEfectos::crearEfectoTiempo);
    table.add("crearEfectoIman", &controlEfectos::crearEfectoIman);
    table.add("repetirRayo", &controlEfectos::repetirRayo);
    table.add("crearEfectoAla", &controlEfectos::crearEfectoAla);
    table.add("SpawnPending", &controlEfectos::SpawnPending);
}

void controlEfectos::crearEfectoTiempo() {
    engine::showIfAlive(efectoTiempoModelo, true);
}

void controlEfectos::crearEfectoIman() {
    repetirRayo();
}

void controlEfectos::repetirRayo() {
    ++tempCount;
    if (cuadroIman) {
        engine::Vec3 at = parts::worldPoint(*cuadroIman);
        parts::spawn(engine(), efectoImanModelo, {at.x, at.y + 0.5f, at.z + valorModificableZ});
    }
    pararDeEmitirRayos = false;
}

void controlEfectos::crearEfectoAla() {
    if (cuadroAlas) {
        engine::Vec3 at = parts::worldPoint(*cuadroAlas);
        parts::spawn(engine(), efectoAlasModelo, {at.x, at.y, at.z + valorModificableZ});
    }
    // Posted even when cuadroAlas is unset and no effect was spawned.
    engine().hub().post(names::kDestroyMagnets, this);
}

void controlEfectos::spawnLater(const Object& original, engine::Vec3 at) {
    pending_.emplace_back(original, at);
    // Requests made while a run is already scheduled join the queue, so one run serves them all.
    if (!isInvoking("SpawnPending")) {
        invoke("SpawnPending", 0);
    }
}

void controlEfectos::SpawnPending() {
    // The queue is emptied before spawning, so a request made during the loop goes into pending_
    // without disturbing the list being walked.
    auto pending = std::move(pending_);
    pending_.clear();
    for (const auto& [original, at] : pending) {
        parts::spawn(engine(), original, at);
    }
}

} // namespace ballgame
