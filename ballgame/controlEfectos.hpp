#pragma once

#include "engine/Component.hpp"
#include "engine/math/Vec3.hpp"

#include <cstdint>
#include <utility>
#include <vector>

namespace ballgame {

// Makes the power-ups' effects: the hourglass effect, the magnet ray, the wings projectile, and
// holds the templates the balls use (burst, magnet marker).
class controlEfectos : public engine::ComponentOf<controlEfectos> {
public:
    using Object = engine::Ref<engine::GameObject>;

    std::int32_t tempCount = 0;
    float valorModificableZ = 0;
    Object efectoTiempoModelo;
    Object efectoImanModelo;
    Object efectoAlasModelo;
    Object cuadroTiempo;
    Object cuadroIman;
    Object cuadroAlas;
    Object efectoBolaPulsadaCorrecta;
    Object efectoBolaError;
    Object efectoBolaIman;
    Object efectoBolaGameOver;
    Object efectoTiempo;
    Object efectoMarcoPregunta;
    bool pararDeEmitirRayos = false;

    static void declareOperations(engine::OperationTable& table);

    void crearEfectoTiempo();
    void crearEfectoIman();
    void repetirRayo();
    void crearEfectoAla();

    // A copy of `original` at `at` in the next frame, unless the scene ends first: for objects
    // that leave something behind when they are destroyed.
    void spawnLater(const Object& original, engine::Vec3 at);
    void SpawnPending();

private:
    std::vector<std::pair<Object, engine::Vec3>> pending_;
};

} // namespace ballgame
