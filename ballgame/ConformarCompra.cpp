#include "ballgame/ConformarCompra.hpp"

#include "ballgame/Coins.hpp"
#include "ballgame/PurchaseSound.hpp"
#include "ballgame/magics.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "shell/Popup.hpp"

namespace ballgame {

void ConformarCompra::declareOperations(engine::OperationTable& table) {
    table.add("ComprarPoderes", &ConformarCompra::ComprarPoderes);
    table.add("CerrarCompra", &ConformarCompra::CerrarCompra);
}

void ConformarCompra::awake() {
    const engine::Prefs& prefs = engine().prefs();
    monedasAcumuladasAntes = storedCoins(prefs);
    relojesAcumuladosAntes = prefs.getInt(magics::kHourglassKey, 0);
    imanesAcumuladosAntes = prefs.getInt(magics::kMagnetKey, 0);
    alasAcumuladasAntes = prefs.getInt(magics::kWingsKey, 0);
}

void ConformarCompra::ComprarPoderes() {
    // One purchase per opening: a second press before the popup closes buys nothing more.
    if (purchased_) {
        return;
    }
    engine::Prefs& prefs = engine().prefs();
    if (storedCoins(prefs) < precioProductoComprar) {
        return;
    }
    purchased_ = true;
    {
        // Added to the totals as they are now, not as they were when the popup opened, so a
        // change made meanwhile is kept; all four land in one transaction.
        engine::Prefs::Batch batch(prefs);
        auto add = [&](const char* key, std::int32_t amount) {
            prefs.setInt(key, saturatingAdd(prefs.getInt(key, 0), amount));
        };
        add(magics::kMagnetKey, cantidadImanesComprar);
        add(magics::kHourglassKey, cantidadRelojesComprar);
        add(magics::kWingsKey, cantidadAlasComprar);
        addCoins(prefs, -std::int64_t{precioProductoComprar});
    }
    invoke("CerrarCompra", playPurchaseSound(*this, SonidoCompra));
}

void ConformarCompra::CerrarCompra() {
    if (auto* popup = getComponent<shell::Popup>()) {
        popup->Close();
    }
}

} // namespace ballgame
