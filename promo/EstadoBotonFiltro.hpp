#pragma once

#include "engine/Component.hpp"
#include "services/BotonDesbloqueable.hpp"
#include "services/EstadoBloqueo.hpp"

#include <cstdint>
#include <string>

namespace promo {

// A filter button of the games catalogue, which may be locked: a press on a locked filter asks
// for a rewarded video and opens its unlock popup; once the reward has stored its key, a press
// applies the filter.
class EstadoBotonFiltro : public engine::ComponentOf<EstadoBotonFiltro>,
                          public services::BotonDesbloqueable {
public:
    enum class CLASE_FILTRO : std::int32_t { TODOS = 0, GRATIS = 1, PAGO = 2 };
    // Look requests; kLookApplied once shown.
    static constexpr std::int32_t kShowLocked = services::bloqueo::kShowLocked;
    static constexpr std::int32_t kShowUnlocked = services::bloqueo::kShowUnlocked;
    static constexpr std::int32_t kLookApplied = services::bloqueo::kLookApplied;
    static constexpr double kLookRefreshSeconds = 0.2;

    CLASE_FILTRO tipoDeFiltro = CLASE_FILTRO::TODOS;
    std::string keyBotonFiltro;
    std::int32_t estadoBoton = kShowLocked;
    bool botonPulsado = false;
    engine::Ref<engine::GameObject> objetoContentPanel;
    engine::Ref<engine::GameObject> objetoCatBloqueada;
    engine::Ref<engine::GameObject> objetoCatDesbloqueada;
    engine::Ref<engine::GameObject> objetoDesbloquea;
    bool esteBotonNoRecompensa = false;
    engine::Ref<engine::GameObject> objetoAdmobZorvikVideo;

    static void declareOperations(engine::OperationTable& table);

    void start() override;
    void update() override;

    void ArrancaBotonAccion() override;
    void AparienciaDelBotonPulsado();

    void estableceEstadoBoton(std::int32_t estado) override { estadoBoton = estado; }
    services::TIPO_ESTADO_BOTON tipoEstadoBoton() const override {
        return services::TIPO_ESTADO_BOTON::ESTADO_FILTRO;
    }

private:
    void startUnlock();
    void applyFilter();
};

} // namespace promo
