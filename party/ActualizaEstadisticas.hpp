#pragma once

#include "engine/Component.hpp"
#include "engine/math/Color.hpp"
#include "party/TIPO_COINCIDENCIA.hpp"

#include <cstdint>

namespace party {

// The Yes and No bars of a question's result frame: coloured by the answer's outcome, filled from
// the stored shares, and revealed by wiping a cover away.
class ActualizaEstadisticas : public engine::ComponentOf<ActualizaEstadisticas> {
public:
    engine::Ref<engine::GameObject> panelActivo;
    engine::Ref<engine::GameObject> fillSi;
    engine::Ref<engine::GameObject> fillNo;
    engine::Ref<engine::GameObject> fillDescubre;
    engine::Color colorSiCoincide;
    engine::Color colorNoCoincide;
    std::int32_t valorSiNuevo = 0;
    std::int32_t valorNoNuevo = 0;
    float SegundosEfecto = 1;
    TIPO_COINCIDENCIA coincide = TIPO_COINCIDENCIA::PULSADO_SI_COINCIDE;
    float valorFillSi = 0;
    float valorFillNo = 0;
    bool activandoFill = false;

    static void declareOperations(engine::OperationTable& table);

    void start() override;
    void update() override;

    void ActualizaMarcadores();
    void ActualizaKeys();
    void DesactivandoEfectos();
};

} // namespace party
