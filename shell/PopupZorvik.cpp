/*
 * Shows and hides an existing popup and its backdrop, objetoNull. awake hides both and registers
 * the clips by name; PopupEntra shows them and starts the entrance clip, while PopupSale starts
 * the exit clip and schedules PopupDesaparece to hide both.
 */
#include "shell/PopupZorvik.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/Animation.hpp"

namespace shell {

void PopupZorvik::declareOperations(engine::OperationTable& table) {
    table.add("PopupEntra", &PopupZorvik::PopupEntra);
    table.add("PopupSale", &PopupZorvik::PopupSale);
    table.add("PopupDesaparece", &PopupZorvik::PopupDesaparece);
}

engine::ui::Animation* PopupZorvik::animation() const {
    engine::GameObject* popup = objetoPopup.get();
    return popup ? popup->getComponent<engine::ui::Animation>() : nullptr;
}

void PopupZorvik::awake() {
    engine::showIfAlive(objetoNull, false);
    engine::showIfAlive(objetoPopup, false);
    engine::ui::Animation* clips = animation();
    if (!clips) {
        // Warns only when a clip was supplied that cannot be played.
        if (objetoPopup && (animacionEntrada || animacionSalida)) {
            engine().log().warning("PopupZorvik on " + gameObject().name() + ": " +
                                   objetoPopup->name() +
                                   " has no Animation; it is shown and hidden without its clips");
        }
        return;
    }
    clips->addClip(kEntrance, animacionEntrada);
    clips->addClip(kExit, animacionSalida);
    if (animacionEntrada) {
        clips->defaultClip = kEntrance;
    }
}

void PopupZorvik::PopupEntra() {
    // Shown first, so the entrance clip starts on an active popup.
    engine::showIfAlive(objetoPopup, true);
    if (engine::ui::Animation* clips = animation(); clips && animacionEntrada) {
        clips->crossFade(kEntrance);
    }
    engine::showIfAlive(objetoNull, true);
}

void PopupZorvik::PopupSale() {
    if (engine::ui::Animation* clips = animation(); clips && animacionSalida) {
        clips->crossFade(kExit);
    }
    // An exit clip of 0.4 s delays the hiding by 0.4 s, even without an Animation to play it; with
    // no clip the delay is 0.
    invoke("PopupDesaparece", animacionSalida ? animacionSalida->length() : 0.0);
}

void PopupZorvik::PopupDesaparece() {
    engine::showIfAlive(objetoPopup, false);
    engine::showIfAlive(objetoNull, false);
}

} // namespace shell
