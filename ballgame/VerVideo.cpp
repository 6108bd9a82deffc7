#include "ballgame/VerVideo.hpp"

#include "ballgame/Coins.hpp"
#include "ballgame/PurchaseSound.hpp"
#include "engine/Engine.hpp"
#include "shell/Popup.hpp"

namespace ballgame {

void VerVideo::declareOperations(engine::OperationTable& table) {
    table.add("AcumulaPorVideo", &VerVideo::AcumulaPorVideo);
    table.add("CerrarCompra", &VerVideo::CerrarCompra);
}

void VerVideo::awake() {
    monedasAcumuladasAntes = storedCoins(engine().prefs());
}

void VerVideo::AcumulaPorVideo() {
    vistoVideo = true;
    // Added to the total as it is now: coins won or spent while the popup was open stay.
    monedasAcumuladasAntes = addCoins(engine().prefs(), premioMonedasVideo);
    invoke("CerrarCompra", playPurchaseSound(*this, SonidoCompra));
}

void VerVideo::CerrarCompra() {
    if (auto* popup = getComponent<shell::Popup>()) {
        popup->Close();
    }
    vistoVideo = false;
}

} // namespace ballgame
