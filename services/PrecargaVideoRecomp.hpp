#pragma once

#include "engine/Component.hpp"

#include <cstdint>

namespace services {

// The panel that offers a rewarded video: a loading indicator for two seconds, then the offer,
// or the failure message when the waiting time is over. It decides by time alone.
class PrecargaVideoRecomp : public engine::ComponentOf<PrecargaVideoRecomp> {
public:
    engine::Ref<engine::GameObject> objetoPrecarga;
    engine::Ref<engine::GameObject> objetoContenido;
    engine::Ref<engine::GameObject> objetoFallo;
    // 0 undecided, 1 decided.
    std::int32_t estadoPrecarga = 0;
    float tiempoEspera = 5;
    bool tiempoTerminado = false;

    static void declareOperations(engine::OperationTable& table);

    void awake() override;
    void start() override;
    void onDisable() override;

    void CargadoVideoRecompensado();
};

} // namespace services
