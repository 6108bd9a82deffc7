/*
 * Sells a scene or category for coins and then refreshes the button that leads to it.
 * ComprarEscena checks the balance, charges and unlocks in one batch, plays the sound and
 * schedules Cierra for when the sound ends. Cierra closes the unlock popup, updates the button's
 * lock look and opens the popup behind that button.
 */
#include "ballgame/CompraEscena.hpp"

#include "ballgame/CategoriaEstado.hpp"
#include "ballgame/Coins.hpp"
#include "ballgame/PopupCategoria.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/audio/AudioSource.hpp"
#include "shell/Popup.hpp"

namespace ballgame {

void CompraEscena::declareOperations(engine::OperationTable& table) {
    table.add("ComprarEscena", &CompraEscena::ComprarEscena);
    table.add("Cierra", &CompraEscena::Cierra);
}

void CompraEscena::start() {
    monedasAcumuladas = storedCoins(engine().prefs());
    if (objetoPrecio) {
        objetoPrecio->text = std::to_string(precioEscena);
    }
}

void CompraEscena::ComprarEscena() {
    // One purchase at a time: a second press before the popup closes must not charge again.
    if (purchasing_) {
        return;
    }
    engine::Prefs& prefs = engine().prefs();
    // Read again at the press, since the total may have changed after start; a balance equal to
    // the price is enough.
    monedasAcumuladas = storedCoins(prefs);
    if (monedasAcumuladas < precioEscena) {
        return;
    }
    // Set only after the balance check, so a press refused for lack of coins can be repeated
    // later. Nothing in this class clears it, so one instance charges at most once.
    purchasing_ = true;
    {
        // The charge and the unlock land together, so a crash between them loses neither.
        engine::Prefs::Batch batch(prefs);
        // Widened to 64 bits before the minus sign, so the negation cannot overflow.
        monedasAcumuladas = addCoins(prefs, -std::int64_t{precioEscena});
        prefs.setInt(keyEscena, 1);
    }
    if (objetoPopupDesblo && sonidoCompra) {
        if (auto* source = objetoPopupDesblo->getComponent<engine::audio::AudioSource>()) {
            source->playOneShot(sonidoCompra);
        }
    }
    engine().log().info("he llegado antes de cambiar valores");
    // Without a clip the delay is 0, and the popup does not wait for a sound.
    invoke("Cierra", sonidoCompra ? sonidoCompra->length() : 0);
}

void CompraEscena::Cierra() {
    engine().prefs().setInt(keyEscena, 1);
    if (objetoPopupDesblo) {
        if (auto* popup = objetoPopupDesblo->getComponent<shell::Popup>()) {
            popup->Close();
        }
    }
    if (!botonCategoria) {
        return;
    }
    if (auto* estado = botonCategoria->getComponent<CategoriaEstado>()) {
        estado->estadoCategoria = 1;
        // Reads the button's own keyCategoria again, so it shows as unlocked only if that key
        // names the same entry as keyEscena.
        estado->CambiaBloqueoDesbloqueo();
    }
    if (auto* press = botonCategoria->getComponent<PopupCategoria>()) {
        press->OpenPopup();
    }
}

} // namespace ballgame
