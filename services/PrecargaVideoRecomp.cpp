#include "services/PrecargaVideoRecomp.hpp"

#include "engine/GameObject.hpp"

namespace services {

namespace {

constexpr double kLoadingSeconds = 2;

void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) {
        o->setActive(shown);
    }
}

} // namespace

void PrecargaVideoRecomp::declareOperations(engine::OperationTable& table) {
    table.add("CargadoVideoRecompensado", &PrecargaVideoRecomp::CargadoVideoRecompensado);
}

void PrecargaVideoRecomp::awake() {
    setShown(objetoContenido, false);
    setShown(objetoPrecarga, false);
    setShown(objetoFallo, false);
}

void PrecargaVideoRecomp::start() {
    setShown(objetoPrecarga, true);
    invoke("CargadoVideoRecompensado", kLoadingSeconds);
}

void PrecargaVideoRecomp::onDisable() {
    estadoPrecarga = 0;
}

void PrecargaVideoRecomp::CargadoVideoRecompensado() {
    if (estadoPrecarga != 0) {
        return;
    }
    if (tiempoEspera > 0 && !tiempoTerminado) {
        setShown(objetoContenido, true);
        setShown(objetoPrecarga, false);
        setShown(objetoFallo, false);
    } else if (tiempoEspera == 0 || tiempoTerminado) {
        setShown(objetoFallo, true);
        setShown(objetoPrecarga, false);
        setShown(objetoContenido, false);
    }
    estadoPrecarga = 1;
}

} // namespace services
