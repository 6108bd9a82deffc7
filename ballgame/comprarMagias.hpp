#pragma once

#include "engine/Component.hpp"

#include <cstdint>
#include <string>

namespace ballgame {

// A purchase button of a power-up pack: opens the confirmation popup when the coins suffice.
class comprarMagias : public engine::ComponentOf<comprarMagias> {
public:
    std::string textoCompra;
    std::int32_t precioProducto = 0;
    std::int32_t numeroDeRelojes = 0;
    std::int32_t numeroDeImanes = 0;
    std::int32_t numeroDeAlas = 0;
    // Carries a ConformarCompra and the PopupOpener that opens it.
    engine::Ref<engine::GameObject> popupCompra;
    engine::Ref<engine::GameObject> marcadorPrecioPopup;
    engine::Ref<engine::GameObject> TituloPopup;
    std::int32_t monedasAcumuladas = 0;
    std::int32_t relojesAcumulados = 0;
    std::int32_t imanesAcumulados = 0;
    std::int32_t alasAcumuladas = 0;

    static void declareOperations(engine::OperationTable& table);
    void awake() override;
    void AbrePopupCompra();
};

} // namespace ballgame
