/*
 * Switches the spoken questions on and off, keeping the strike-through mark, the game controller's
 * voice and the stored choice in step. At start the stored value is applied without being written
 * back; a tap flips the current state and saves it.
 */
#include "party/HablaConmuta.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "party/ControlaJuego.hpp"
#include "party/ObjectParts.hpp"

namespace party {

namespace {

constexpr int kVoiceOff = 0;
constexpr int kVoiceOn = 1;

} // namespace

void HablaConmuta::declareOperations(engine::OperationTable& table) {
    table.add("ConmutaHablar", &HablaConmuta::ConmutaHablar);
}

void HablaConmuta::start() {
    const int stored = engine().prefs().getInt(kKey, kVoiceOff);
    // A missing key reads as off; a value other than 0 or 1 leaves the control as the scene set
    // it.
    if (stored == kVoiceOff) {
        showOff(true);
    } else if (stored == kVoiceOn) {
        showOff(false);
    }
}

void HablaConmuta::ConmutaHablar() {
    // While off, desactivado is true, so the tap turns the voice on and stores 1.
    const bool turnOn = desactivado;
    showOff(!turnOn);
    engine().prefs().setInt(kKey, turnOn ? kVoiceOn : kVoiceOff);
}

void HablaConmuta::showOff(bool off) {
    parts::setShown(objetoTachar, off);
    if (ControlaJuego* game = ControlaJuego::instance.get()) {
        if (off) {
            game->DesactivarVoz();
        } else {
            game->ActivarVoz();
        }
    }
    desactivado = off;
}

} // namespace party
