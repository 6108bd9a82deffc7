/*
 * Keeps at most one of three panels in view: all are hidden on awake, the loading one appears at
 * start, and a timed call swaps it for the offer or the failure message.
 */
#include "services/PrecargaVideoRecomp.hpp"

#include "engine/GameObject.hpp"

namespace services {

namespace {

constexpr double kLoadingSeconds = 2;

} // namespace

void PrecargaVideoRecomp::declareOperations(engine::OperationTable& table) {
    table.add("CargadoVideoRecompensado", &PrecargaVideoRecomp::CargadoVideoRecompensado);
}

void PrecargaVideoRecomp::awake() {
    engine::showIfAlive(objetoContenido, false);
    engine::showIfAlive(objetoPrecarga, false);
    engine::showIfAlive(objetoFallo, false);
}

void PrecargaVideoRecomp::start() {
    engine::showIfAlive(objetoPrecarga, true);
    invoke("CargadoVideoRecompensado", kLoadingSeconds);
}

void PrecargaVideoRecomp::onDisable() {
    // Reopens the decision; while this is 1, CargadoVideoRecompensado returns without touching the
    // panels.
    estadoPrecarga = 0;
}

void PrecargaVideoRecomp::CargadoVideoRecompensado() {
    if (estadoPrecarga != 0) {
        return;
    }
    // With the defaults, 5 and false, the offer appears. A wait of 0, or tiempoTerminado set,
    // gives the failure message.
    if (tiempoEspera > 0 && !tiempoTerminado) {
        engine::showIfAlive(objetoContenido, true);
        engine::showIfAlive(objetoPrecarga, false);
        engine::showIfAlive(objetoFallo, false);
    } else if (tiempoEspera == 0 || tiempoTerminado) {
        engine::showIfAlive(objetoFallo, true);
        engine::showIfAlive(objetoPrecarga, false);
        engine::showIfAlive(objetoContenido, false);
    }
    estadoPrecarga = 1;
}

} // namespace services
