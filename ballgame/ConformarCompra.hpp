/*
 * Declares a purchase that adds three power-up amounts and takes the price in one step.
 * ComprarPoderes does the exchange, then schedules CerrarCompra with the delay returned by
 * playPurchaseSound.
 */
#pragma once

#include "engine/Component.hpp"
#include "engine/audio/AudioClip.hpp"

#include <cstdint>

namespace ballgame {

// The confirmation of a power-up pack bought with coins, on the purchase popup.
class ConformarCompra : public engine::ComponentOf<ConformarCompra> {
public:
    engine::audio::ClipPtr SonidoCompra;
    std::int32_t precioProductoComprar = 0;
    std::int32_t cantidadImanesComprar = 0;
    std::int32_t cantidadRelojesComprar = 0;
    std::int32_t cantidadAlasComprar = 0;
    // Totals as they stood at awake; the purchase reads the stored ones again and does not use
    // these four.
    std::int32_t monedasAcumuladasAntes = 0;
    std::int32_t relojesAcumuladosAntes = 0;
    std::int32_t imanesAcumuladosAntes = 0;
    std::int32_t alasAcumuladasAntes = 0;

    static void declareOperations(engine::OperationTable& table);
    void awake() override;
    void ComprarPoderes();
    void CerrarCompra();

private:
    // Set once the balance covers the price, so a refused press leaves it false.
    bool purchased_ = false;
};

} // namespace ballgame
