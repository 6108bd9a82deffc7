/*
 * Opens the purchase confirmation for a pack if the stored coins cover its price. The price and
 * quantities are copied to the ConformarCompra first, then the labels are written and the popup
 * opened; no coins are taken here.
 */
#include "ballgame/comprarMagias.hpp"

#include "ballgame/ConformarCompra.hpp"
#include "ballgame/SceneParts.hpp"
#include "ballgame/magics.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "shell/PopupOpener.hpp"

namespace ballgame {

void comprarMagias::declareOperations(engine::OperationTable& table) {
    table.add("AbrePopupCompra", &comprarMagias::AbrePopupCompra);
}

void comprarMagias::awake() {
    const engine::Prefs& prefs = engine().prefs();
    monedasAcumuladas = prefs.getInt("Monedas", 0);
    relojesAcumulados = prefs.getInt(magics::kHourglassKey, 0);
    imanesAcumulados = prefs.getInt(magics::kMagnetKey, 0);
    alasAcumuladas = prefs.getInt(magics::kWingsKey, 0);
}

void comprarMagias::AbrePopupCompra() {
    // Reads the stored coins afresh, since monedasAcumuladas dates from awake and may be out of
    // date. Having exactly the price is enough.
    if (engine().prefs().getInt("Monedas", 0) < precioProducto) {
        return;
    }
    // One object carries both this component and the opener used below.
    if (auto* confirm = parts::of<ConformarCompra>(popupCompra)) {
        confirm->precioProductoComprar = precioProducto;
        confirm->cantidadAlasComprar = numeroDeAlas;
        confirm->cantidadImanesComprar = numeroDeImanes;
        confirm->cantidadRelojesComprar = numeroDeRelojes;
    }
    parts::write(marcadorPrecioPopup, std::to_string(precioProducto));
    parts::write(TituloPopup, textoCompra);
    if (auto* opener = parts::of<shell::PopupOpener>(popupCompra)) {
        opener->OpenPopup();
    }
}

} // namespace ballgame
