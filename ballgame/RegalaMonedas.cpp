/*
 * Pays a coin gift once per enabling: update grants it while estadoRegalo is false, and onDisable
 * clears the flag for the next time.
 */
#include "ballgame/RegalaMonedas.hpp"

#include "ballgame/Coins.hpp"
#include "ballgame/PurchaseSound.hpp"
#include "engine/Engine.hpp"

namespace ballgame {

void RegalaMonedas::declareOperations(engine::OperationTable& table) {
    table.add("RegalandoMonedas", &RegalaMonedas::RegalandoMonedas);
}

void RegalaMonedas::awake() {
    monedasAcumuladasAntes = storedCoins(engine().prefs());
}

void RegalaMonedas::update() {
    if (!estadoRegalo) {
        RegalandoMonedas();
    }
}

void RegalaMonedas::onDisable() {
    estadoRegalo = false;
}

void RegalaMonedas::RegalandoMonedas() {
    // Without this flag update would pay again every frame.
    estadoRegalo = true;
    engine::Prefs& prefs = engine().prefs();
    // Read before addCoins, so the text shows the total without the gift: with 100 stored and a
    // gift of 50 it says 100.
    monedasAcumuladasAntes = storedCoins(prefs);
    if (monedasAntesRegalo) {
        monedasAntesRegalo->text = std::to_string(monedasAcumuladasAntes);
    }
    addCoins(prefs, monedasRegalarVideo);
    playPurchaseSound(*this, SonidoCompra);
}

} // namespace ballgame
